#pragma once

#include "libs/core/widgets/MessageBoxPresenter.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace orvane::client::core {

// The box of a confirmation that a plain message box cannot ask: the operator types the phrase
// (Yes is enabled only while the text is exactly the phrase) or ticks the check box stating it.
class ConfirmationDialog : public QDialog
{
    Q_OBJECT

public:
    ConfirmationDialog(const MessageBoxPresenter::Request& request, QWidget* parent = nullptr);
    ~ConfirmationDialog() override;

    QString typedText() const;
    bool isChecked() const;
    QPushButton* yesButton() const { return yes; }

private:
    void updateYes();

    QString confirmation;
    QLineEdit* phraseEdit = nullptr;
    QCheckBox* checkBox = nullptr;
    QPushButton* yes = nullptr;
};

} // namespace orvane::client::core
