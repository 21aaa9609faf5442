#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class QTimer;

namespace orvane::client {

class OverlayWaitingSpinner;

// The only ways to build a spinner (makeOverlaySpinnerOn.h).
std::shared_ptr<OverlayWaitingSpinner> makeOverlaySpinnerOn(QWidget* widget, bool coverWidget, QString text,
                                                            bool disableWidget);
std::shared_ptr<OverlayWaitingSpinner> makeOverlaySpinnerOnMainWindow(bool coverWidget, QString text, bool disableWidget);

// A busy overlay over a widget that waits for a remote result: a rotating ring with a line of
// text, drawn over a dimmed copy of the widget's area. It follows the widget's size and
// visibility. Built only through the two factory functions, which hand it out with the
// deleter below so that whoever holds the last reference (usually a task) removes it.
class OverlayWaitingSpinner : public QWidget
{
    Q_OBJECT
public:
    ~OverlayWaitingSpinner() override;

    QString text() const { return message; }
    // The widget the spinner covers (null when it had none to cover).
    QWidget* coveredWidget() const { return target.data(); }
    bool isSpinning() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // coverWidget: cover the whole widget (otherwise only a box around the ring in its middle);
    // disableWidget: the covered widget takes no input while the spinner lives.
    OverlayWaitingSpinner(QWidget* widget, bool coverWidget, QString text, bool disableWidget);
    // Covers the session's main window (or, without a session, the active window).
    OverlayWaitingSpinner(bool coverWidget, QString text, bool disableWidget);

    void attach(QWidget* widget);
    void followTarget();
    static QWidget* findMainWindowWidget();

    QPointer<QWidget> target;
    QString message;
    bool coverWidget = true;
    bool disableWidget = false;
    bool disabledByUs = false;
    int angle = 0;
    QTimer* animation = nullptr;

    friend std::shared_ptr<OverlayWaitingSpinner> makeOverlaySpinnerOn(QWidget*, bool, QString, bool);
    friend std::shared_ptr<OverlayWaitingSpinner> makeOverlaySpinnerOnMainWindow(bool, QString, bool);
};

} // namespace orvane::client
