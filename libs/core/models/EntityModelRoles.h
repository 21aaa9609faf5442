#pragma once

#include <Qt>

namespace orvane::client::core {

// Item data roles the entity models answer beside Qt's own. Screens and delegates read them by
// number, so the values are fixed.
enum EntityModelRole : int
{
    // The row's entity id; no positive id for an aux item.
    EntityIdRole = Qt::UserRole + 1,
    // The value a column sorts by (raw field value, not the display text).
    SortRole = Qt::UserRole + 2,
    // The aux id of an aux item; nothing for an entity row.
    AuxIdRole = Qt::UserRole + 3,
    // The entity type of an entity row.
    EntityTypeRole = Qt::UserRole + 4,
    // A row's colour marker (a QColor), drawn by the table delegates beside the first cell.
    ColorMarkerRole = Qt::UserRole + 18,
};

} // namespace orvane::client::core
