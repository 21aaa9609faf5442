#pragma once

#include "libs/common/DataSet.h"

#include <QList>
#include <QPair>
#include <QString>

namespace orvane::serialization {

// The "groups" of a data-set body as read, resolved against its per-type maps once the whole
// body is read (the maps may follow the groups).
struct DataSetGroups
{
    struct Entry
    {
        QString kind;
        QString typeName;
        QList<QPair<int, int>> members; // entities: (id, 0)
    };
    QList<Entry> entities;
    QList<Entry> relations;

    // Files every group under its tag (kind and type name). Throws when a group names a member
    // that the per-type maps do not hold; nothing is filed then.
    void apply(common::DataSet& dataSet) const;
};

} // namespace orvane::serialization
