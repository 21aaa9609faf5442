#pragma once

#include "libs/common/DataSet.h"
#include "libs/entity/Map.h"
#include "libs/store/EntityManager.h"

#include <QUuid>

#include <memory>

namespace orvane::client {

// What the map dialog's save does once a new background image is stored: the objects placed on
// the old image lose their places, the map takes the new image, and the changes of the map and
// of its placements join the change set.
struct MapImageStep
{
    static void apply(EntityManager& manager, db::Map& map, const QUuid& image,
                      const std::shared_ptr<common::DataSet>& dataSet);
};

} // namespace orvane::client
