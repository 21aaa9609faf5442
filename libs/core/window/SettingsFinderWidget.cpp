#include "libs/core/window/SettingsFinderWidget.h"

#include "libs/core/menus/MenuRegistry.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QStringList>

namespace orvane::client {

namespace settingsfinderdetail {

QString entryTitle(std::type_index page)
{
    return QCoreApplication::translate("MenuRegistry", core::MenuRegistry::getSubMenuData(page).title.toUtf8().constData());
}

} // namespace settingsfinderdetail

SettingsFinderWidget::SettingsFinderWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("settingsFinderWidget"));
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    edit = new QLineEdit(this);
    edit->setObjectName(QStringLiteral("settingsFinderEdit"));
    edit->setPlaceholderText(tr("Search (Ctrl+K)"));
    edit->setClearButtonEnabled(true);
    edit->setMinimumWidth(200);
    setFocusProxy(edit);
    layout->addWidget(edit);

    QStringList titles;
    for (const std::type_index& menu : core::MenuRegistry::getMainMenus())
        for (const std::type_index& page : core::MenuRegistry::getSubMenus(menu))
            titles << settingsfinderdetail::entryTitle(page);
    titles << tr("Log out");
    completer = new QCompleter(titles, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setFilterMode(Qt::MatchContains);
    edit->setCompleter(completer);
    connect(completer, QOverload<const QString&>::of(&QCompleter::activated), this, &SettingsFinderWidget::choose);
    connect(edit, &QLineEdit::returnPressed, this, [this]() { choose(edit->text()); });
}

SettingsFinderWidget::~SettingsFinderWidget() = default;

void SettingsFinderWidget::choose(const QString& text)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return;
    if (wanted.compare(tr("Log out"), Qt::CaseInsensitive) == 0) {
        edit->clear();
        emit logout();
        return;
    }
    for (const std::type_index& menu : core::MenuRegistry::getMainMenus())
        for (const std::type_index& page : core::MenuRegistry::getSubMenus(menu))
            if (settingsfinderdetail::entryTitle(page).compare(wanted, Qt::CaseInsensitive) == 0) {
                edit->clear();
                emit requestNavigation(page);
                return;
            }
}

void SettingsFinderWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    edit->setFocus(Qt::OtherFocusReason);
}

} // namespace orvane::client

#include "moc_SettingsFinderWidget.cpp"
