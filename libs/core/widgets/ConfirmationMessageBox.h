#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

namespace orvane::client {

// Confirmations of actions that cannot be undone, through the message presenter. The operator
// must type the confirmation phrase exactly (createMessageBox) or tick the check box that states
// it (createCheckBoxMessageBox). Both answer Yes only then, and No otherwise.
class ConfirmationMessageBox
{
public:
    static QMessageBox::StandardButton createMessageBox(const QString& title, const QString& text,
                                                        const QString& confirmation, QWidget* parent);
    static QMessageBox::StandardButton createCheckBoxMessageBox(const QString& title, const QString& text,
                                                                const QString& confirmation, QWidget* parent);
};

} // namespace orvane::client
