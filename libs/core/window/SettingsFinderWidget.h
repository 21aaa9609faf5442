#pragma once

#include <QWidget>

#include <typeindex>

class QCompleter;
class QLineEdit;

namespace orvane::client {

// Finds a page by its menu title (or "Log out") and asks for it; Ctrl+K puts the focus here.
class SettingsFinderWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SettingsFinderWidget(QWidget* parent = nullptr);
    ~SettingsFinderWidget() override;

    QLineEdit* lineEdit() const { return edit; }
    // Acts on a chosen text: a page title asks for the page, "Log out" for the logout.
    void choose(const QString& text);

signals:
    void logout();
    void requestNavigation(std::type_index page);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    QLineEdit* edit = nullptr;
    QCompleter* completer = nullptr;
};

} // namespace orvane::client
