#pragma once

#include "libs/core/factory/UIFactory.h"
#include "libs/core/window/PageContainerWidget.h"

#include <QString>
#include <QtDebug>

namespace orvane::client {

// Opens a dockable widget of interface I in a window of its own and shows it; at most
// MaxWindowsPerType windows of one interface are open at a time (a further request gives null).
class ExternalWindowOpener
{
public:
    static constexpr int MaxWindowsPerType = 3;

    template <typename I, typename... Args>
    static PageContainerWidget* open(const QString& title, Args... args)
    {
        if (UIFactory::getExternalWindowCount<I>() >= MaxWindowsPerType) {
            qInfo().noquote() << "Window refused: already" << MaxWindowsPerType << "open of" << typeid(I).name();
            return nullptr;
        }
        PageContainerWidget* window = UIFactory::createUndockedWidget<I>(title, std::move(args)...);
        if (window)
            window->show();
        return window;
    }
};

} // namespace orvane::client
