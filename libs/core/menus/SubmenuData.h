#pragma once

#include "libs/core/session/Privilege.h"

#include <QString>

#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace orvane::client::core {

// A page entry of the menus: texts untranslated (context "MenuRegistry"), the privilege of the
// page's interface, the names of its access levels (2 full, 1 restricted, 0 none) and whether
// only the manager company may open it.
struct SubmenuData
{
    QString title;
    QString icon;
    QString highlightIcon;
    common::Privilege privilege{std::type_index(typeid(void))};
    std::unordered_map<int, QString> accessLevelNames;
    bool managerCompanyOnly = false;
};

} // namespace orvane::client::core
