#include "libs/core/screens/PageShortcut.h"

namespace orvane::common {

PageShortcut::PageShortcut(std::type_index page, const db::SavedPage& savedPage)
    : page(page)
    , savedPage(savedPage)
{
}

} // namespace orvane::common
