#pragma once

#include "libs/common/Callback.h"
#include "libs/common/DeviceEnums.h"
#include "libs/entity/Predicate.h"
#include "libs/common/RelationWithKeys.h"
#include "libs/entity/Entity.h"
#include "libs/entity/EntityType.h"
#include "libs/entity/RelationType.h"
#include "libs/tasks/AsyncTask.h"
#include "libs/tasks/ITypedClientService.h"
#include "libs/services/IEntitySignalServiceMeta.h"

#include <QFlags>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>

#include <memory>

namespace orvane::common {

// Subscriptions to entity and relation changes on the server. Each listen call registers the
// callback when its task runs; the server then invokes it for every matching change until the
// callback is cleaned up or the server drops it.
class IEntitySignalService
    : public sqnd::common::ITypedClientService<IEntitySignalService, details::IEntitySignalServiceMeta>
{
public:
    using EntityType = db::EntityType;
    using RelationType = db::RelationType;
    using Task = std::shared_ptr<sqnd::common::AsyncTask>;
    using RelationIds = QPair<int, int>;
    using IdsCallback = std::shared_ptr<Callback<QList<int>>>;
    using RelationIdsCallback = std::shared_ptr<Callback<QList<RelationIds>>>;
    using RelationChangeIdsCallback = std::shared_ptr<Callback<QList<QPair<RelationIds, RelationIds>>>>;
    using IdsByEntityTypeCallback = std::shared_ptr<Callback<QMap<EntityType, QList<int>>>>;
    using IdsByRelationTypeCallback = std::shared_ptr<Callback<QMap<RelationType, QList<RelationIds>>>>;
    using EntitiesCallback = std::shared_ptr<Callback<QPair<EntityChange, QList<std::shared_ptr<db::Entity>>>>>;
    using RelationsCallback = std::shared_ptr<Callback<QPair<RelationChange, QList<RelationWithKeys>>>>;

    ~IEntitySignalService() override = default;

    virtual Task listenEntitiesPersisted(IdsCallback callback, EntityType type, Predicate predicate) = 0;
    virtual Task listenEntitiesUpdated(IdsCallback callback, EntityType type, Predicate predicate) = 0;
    virtual Task listenEntitiesRemoving(IdsCallback callback, EntityType type, Predicate predicate) = 0;
    virtual Task listenEntitiesRemoved(IdsCallback callback, EntityType type, Predicate predicate) = 0;
    virtual Task listenEntitiesHistoricChanged(IdsCallback callback, EntityType type, Predicate predicate) = 0;
    virtual Task listenRelationLinked(RelationIdsCallback callback, RelationType type, Predicate predicate) = 0;
    virtual Task listenRelationUnlinked(RelationIdsCallback callback, RelationType type, Predicate predicate) = 0;
    virtual Task listenRelationHistoricChanged(RelationIdsCallback callback, RelationType type, Predicate predicate) = 0;
    virtual Task listenRelationChanged(RelationChangeIdsCallback callback, RelationType type, Predicate predicate) = 0;
    virtual Task listenEntities(IdsCallback callback, EntityType type, Predicate predicate, EntityChange changes) = 0;
    virtual Task listenRelation(RelationIdsCallback callback, RelationType type, Predicate predicate,
                                RelationChange changes) = 0;
    virtual Task listenMultipleEntities(IdsByEntityTypeCallback callback, QList<EntityType> types,
                                        EntityChange changes) = 0;
    virtual Task listenMultipleRelations(IdsByRelationTypeCallback callback, QList<RelationType> types,
                                         RelationChange changes) = 0;
    virtual Task listenEntitiesWithEntities(EntitiesCallback callback, EntityType type, Predicate predicate,
                                            EntityChange changes) = 0;
    virtual Task listenRelationWithRelations(RelationsCallback callback, RelationType type, Predicate predicate,
                                             RelationChange changes) = 0;
};

} // namespace orvane::common

Q_DECLARE_INTERFACE(orvane::common::IEntitySignalService, "common::IEntitySignalService")
