#pragma once

#include "libs/core/factory/ScreenFactoryTypes.h"
#include "libs/core/factory/UIFactory.h"

namespace orvane::client {

// The creator through which the menu obtains the page of interface I: the page that I's
// factory builds, or an empty pointer when that page does not implement I.
template <typename I>
SubmenuCreator pageSubmenuCreator()
{
    return [](const db::SavedPage& savedPage, QMap<QString, QVariant> pageArgs) -> std::shared_ptr<common::IPageBase> {
        return UIFactory::createPage<I>(savedPage, pageArgs);
    };
}

} // namespace orvane::client
