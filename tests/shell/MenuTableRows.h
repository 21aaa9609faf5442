#pragma once

// The menu rows kept with the factory tables, shared by the tests that check the registrations.

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace shelltest {

struct MenuSpec
{
    const char* menuName;
    std::vector<const char*> pages;
};

// Main menus in display order, each with its pages in menu order.
const std::vector<MenuSpec>& menuTable();
// The page that no menu lists.
extern const char* const pageOutsideMenus;
const std::set<std::string>& managerCompanyOnlyPages();
// The three access-level labels every menu page receives, highest level first.
const std::vector<std::pair<int, const char*>>& accessLevelNames();

} // namespace shelltest
