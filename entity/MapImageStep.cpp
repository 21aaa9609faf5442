#include "entity/MapImageStep.h"

#include "entity/EntityChangeTracking.h"
#include "libs/entity/ACU.h"
#include "libs/entity/Camera.h"
#include "libs/entity/Door.h"
#include "libs/entity/MapACURelation.h"
#include "libs/entity/MapCameraRelation.h"
#include "libs/entity/MapDoorRelation.h"

namespace orvane::client {

void MapImageStep::apply(EntityManager& manager, db::Map& map, const QUuid& image,
                         const std::shared_ptr<common::DataSet>& dataSet)
{
    using common::EntityQueryMethod;
    // Each walk goes over the list taken before its removals.
    for (const auto& door : map.getDoors<0>(EntityQueryMethod::CurrentOnly))
        door->removeMap();
    for (const auto& acu : map.getAcus<0>(EntityQueryMethod::CurrentOnly))
        acu->removeMap();
    for (const auto& camera : map.getCameras<0>(EntityQueryMethod::CurrentOnly))
        camera->removeMap();
    map.setImageUrl(image.toString());

    manager.collectEntityChanges<db::Map>(dataSet);
    manager.diffRelationsWithOther<db::MapDoorRelation>(dataSet);
    manager.diffRelationsWithOther<db::MapACURelation>(dataSet);
    manager.diffRelationsWithOther<db::MapCameraRelation>(dataSet);
}

} // namespace orvane::client
