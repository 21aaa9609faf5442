#include "libs/core/SavedPage.h"

namespace orvane::db {

SavedPage::SavedPage(int currentTab)
    : currentTab_(currentTab)
{
}

bool SavedPage::operator==(const SavedPage& other) const
{
    return currentTab_ == other.currentTab_ && tabCount_ == other.tabCount_ && tabs_ == other.tabs_;
}

} // namespace orvane::db
