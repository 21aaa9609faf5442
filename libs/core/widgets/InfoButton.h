#pragma once

#include <QToolButton>

namespace orvane::client {

// A small "i" button that shows its help text when pressed (and as its tool tip).
class InfoButton : public QToolButton
{
    Q_OBJECT

public:
    // Where the button sits; the style sheet sizes it by the "context" property.
    enum class Context
    {
        Default,
        Dialog,
        Header
    };

    explicit InfoButton(const QString& text, QWidget* parent = nullptr);
    ~InfoButton() override;

    // A button added to the holder's layout (made when missing).
    static InfoButton* Create(const QString& text, QWidget* holder);

    void setText(const QString& text);
    QString getText() const { return helpText; }
    void setContext(Context context);
    Context getContext() const { return context; }

private:
    void showHelp();

    QString helpText;
    Context context = Context::Default;
};

} // namespace orvane::client
