#pragma once

#include "libs/core/screens/SavedPage.h"

#include <typeindex>

namespace orvane::common {

// A page to go back to: its interface and the state it had when it was left.
class PageShortcut
{
public:
    PageShortcut(std::type_index page, const db::SavedPage& savedPage);

    std::type_index getPage() const { return page; }
    const db::SavedPage& getSavedPage() const { return savedPage; }

private:
    std::type_index page;
    db::SavedPage savedPage;
};

} // namespace orvane::common
