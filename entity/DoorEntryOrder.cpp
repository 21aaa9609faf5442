#include "entity/DoorEntryOrder.h"

#include <algorithm>

namespace orvane::client {

void DoorEntryOrder::sort(QList<DoorEntry>& entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const DoorEntry& a, const DoorEntry& b) {
        return a.second->getOrder() < b.second->getOrder();
    });
}

} // namespace orvane::client
