#include "libs/core/factory/UIFactory.h"

#include "libs/core/factory/normalizedTypeName.h"

#include "libs/core/screens/IDialogBase.h"
#include "libs/core/screens/IDialogBaseMeta.h"
#include "libs/core/screens/IDockableWidgetBaseMeta.h"
#include "libs/core/window/PageContainerWidget.h"

#include <QDialog>
#include <QObject>
#include <QWidget>
#include <QtDebug>


#include <cstdlib>
#include <stdexcept>

namespace orvane::client {

namespace uifactorydetail {

// Ends one open-dialog entry exactly once, whichever of finishing or destruction comes first.
struct OpenDialogEntry
{
    explicit OpenDialogEntry(std::type_index dialogType)
        : type(dialogType)
    {
    }

    std::type_index type;
    bool released = false;
    bool finished = false;

    void release()
    {
        if (released)
            return;
        released = true;
        const int index = UIFactory::openedDialogs.indexOf(type);
        if (index >= 0)
            UIFactory::openedDialogs.removeAt(index);
    }
};

} // namespace uifactorydetail

std::string UIFactory::describe(std::type_index type)
{
    return core::normalizedTypeName(type);
}

template <typename Map>
const typename Map::mapped_type& UIFactory::factoryOf(const Map& bindings, std::type_index type, const char* family)
{
    auto found = bindings.find(type);
    if (found == bindings.end() || !found->second)
        throw std::runtime_error(std::string("No ") + family + " factory registered for " + describe(type));
    return found->second;
}

void UIFactory::openDialogBase(std::type_index type, QObject* parent, const sqnd::any& arguments,
                               std::function<void(common::IDialogBase*)> onInitialized)
{
    if (openedDialogs.contains(type)) {
        qDebug().noquote() << "Dialog already open, request ignored:" << QString::fromStdString(describe(type));
        return;
    }
    const DialogFactory& factory = factoryOf(dialogBindings, type, "dialog");

    auto entry = std::make_shared<uifactorydetail::OpenDialogEntry>(type);
    openedDialogs.append(type);
    common::IDialogBase* built = nullptr;
    try {
        built = factory(arguments);
    } catch (...) {
        entry->release();
        throw;
    }
    QDialog* window = built ? built->dialog() : nullptr;
    auto* carrier = built ? qobject_cast<common::details::IDialogBaseMeta*>(built->carrierObject()) : nullptr;
    if (!window || !carrier) {
        entry->release();
        delete built;
        throw std::logic_error("The dialog factory of " + describe(type) + " gave no usable dialog");
    }

    auto* parentWidget = qobject_cast<QWidget*>(parent);
    if (parentWidget && !window->parentWidget())
        window->setParent(parentWidget, window->windowFlags() | Qt::Dialog);

    QObject::connect(window, &QDialog::finished, window, [entry, window](int) {
        entry->finished = true;
        entry->release();
        window->deleteLater();
    });
    QObject::connect(window, &QObject::destroyed, [entry]() { entry->release(); });

    // The opener hears of the dialog only while it still exists itself.
    QPointer<QObject> context(parent);
    const bool hadContext = parent != nullptr;
    QPointer<QDialog> guard(window);
    auto handedOver = std::make_shared<bool>(false);
    QObject::connect(carrier, &common::details::IDialogBaseMeta::initializationFinished, window,
                     [=]() {
                         if (!guard || entry->finished || *handedOver)
                             return;
                         *handedOver = true;
                         if (hadContext && !context) {
                             guard->reject();
                             return;
                         }
                         if (onInitialized)
                             onInitialized(built);
                         if (guard && !entry->finished && !guard->isVisible()) {
                             if (guard->isModal())
                                 guard->open();
                             else
                                 guard->show();
                         }
                     });
    built->initialize();
}

std::shared_ptr<common::IPageBase> UIFactory::createPageBase(std::type_index type, const db::SavedPage& /*savedPage*/,
                                                             const sqnd::any& arguments)
{
    // The saved page reaches the page through its initialize step, which the main window runs.
    common::IPageBase* page = factoryOf(pageBindings, type, "page")(arguments);
    return std::shared_ptr<common::IPageBase>(page);
}

common::ITabBase* UIFactory::createTabBase(std::type_index type, common::ITabPageBase* page, const sqnd::any& arguments)
{
    return factoryOf(tabBindings, type, "tab")(page, arguments);
}

common::IDockableWidgetBase* UIFactory::createDockedWidgetBase(
    std::type_index type, sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* manager,
    const sqnd::any& arguments)
{
    return factoryOf(dockableWidgetBindings, type, "dockable widget")(manager, arguments);
}

PageContainerWidget* UIFactory::createUndockedWidgetBase(std::type_index type, const QString& title,
                                                         const sqnd::any& arguments)
{
    const DockableWidgetFactory& factory = factoryOf(dockableWidgetBindings, type, "dockable widget");
    auto container = std::make_unique<PageContainerWidget>();
    container->setPageTitle(title);
    common::IDockableWidgetBase* dockable = factory(container->taskManager(), arguments);
    container->setDockable(dockable);
    if (auto* carrier = dockable ? qobject_cast<common::details::IDockableWidgetBaseMeta*>(dockable->carrierObject())
                                 : nullptr)
        QObject::connect(carrier, &common::details::IDockableWidgetBaseMeta::closeMe, container.get(), &QWidget::close);
    if (dockable)
        dockable->initialize();
    pruneExternalWindows();
    externalWindows.emplace_back(type, QPointer<PageContainerWidget>(container.get()));
    return container.release();
}

int UIFactory::getExternalWindowCountBase(std::type_index type)
{
    pruneExternalWindows();
    int count = 0;
    for (const auto& window : externalWindows)
        if (window.first == type)
            ++count;
    return count;
}

bool UIFactory::canExternalWindowsClose()
{
    pruneExternalWindows();
    for (const auto& window : externalWindows)
        if (!window.second->canClose())
            return false;
    return true;
}

void UIFactory::pruneExternalWindows()
{
    externalWindows.erase(std::remove_if(externalWindows.begin(), externalWindows.end(),
                                         [](const auto& window) { return window.second.isNull(); }),
                          externalWindows.end());
}

} // namespace orvane::client
