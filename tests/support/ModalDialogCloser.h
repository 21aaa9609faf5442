#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class QWidget;

namespace orvane::test {

// Answers modal dialogs while alive so that no test hangs on exec(): every
// poll, the active modal widget is handed to the handler (or rejected/closed
// when none is set). Records the window titles and texts it saw.
class ModalDialogCloser : public QObject
{
    Q_OBJECT
public:
    using Handler = std::function<void(QWidget* modal)>;

    explicit ModalDialogCloser(Handler handler = {}, int pollMs = 20, QObject* parent = nullptr);
    ~ModalDialogCloser() override;

    // Texts of the dialogs handled so far: window title, then the label text of message boxes.
    QStringList seen() const { return m_seen; }
    int handledCount() const { return m_seen.size(); }

    // Closes a modal the default way: QDialog::reject(), otherwise close().
    static void dismiss(QWidget* modal);
    // Presses the message-box button whose text matches (after removing '&').
    static bool clickButton(QWidget* modal, const QString& buttonText);

private:
    void poll();

    Handler m_handler;
    QTimer m_timer;
    QStringList m_seen;
};

} // namespace orvane::test
