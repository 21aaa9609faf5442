#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLabel;

namespace orvane::client {

// The wait note shown over the main window while the client tries to reach the server again.
// It is not modal: the window behind stays as it was until the session resumes or ends.
class ReconnectDialog : public QDialog
{
    Q_OBJECT
public:
    // With `cancellable`, a Cancel button runs `onCancel` and closes the note.
    ReconnectDialog(QString text, QWidget* parent, bool cancellable, std::function<void()> onCancel);
    ~ReconnectDialog() override;

    QString text() const;

private:
    QLabel* message = nullptr;
};

} // namespace orvane::client
