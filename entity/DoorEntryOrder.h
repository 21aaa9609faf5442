#pragma once

#include "libs/entity/Door.h"
#include "libs/entity/DoorsMonitorRelation.h"

#include <QList>
#include <QPair>

#include <memory>

namespace orvane::client {

// The doors of a monitor profile in the order the profile gives them.
struct DoorEntryOrder
{
    using DoorEntry = QPair<std::shared_ptr<db::Door>, std::shared_ptr<db::DoorsMonitorRelation>>;

    // Ascending by the relation's order number; entries with equal numbers keep their order,
    // so the list reads the same on every rebuild.
    static void sort(QList<DoorEntry>& entries);
};

} // namespace orvane::client
