#pragma once

#include "libs/services/IEntitySignalService.h"
#include "remote/small/SmallServiceClient.h"

namespace orvane::remote {

// Client of "EntitySignalService": subscriptions to entity and relation changes, whose pushed
// payloads reach the subscribed callbacks in their context's thread.
class RemoteEntitySignalService : public SmallServiceClient, public common::IEntitySignalService
{
    Q_OBJECT
    Q_INTERFACES(orvane::common::IEntitySignalService)

public:
    RemoteEntitySignalService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                              std::shared_ptr<common::ServerControlService> serverControlService,
                              std::shared_ptr<SignalClient> signalClient);
    ~RemoteEntitySignalService() override;

    Task listenEntitiesPersisted(IdsCallback callback, EntityType type, common::Predicate predicate) override;
    Task listenEntitiesUpdated(IdsCallback callback, EntityType type, common::Predicate predicate) override;
    Task listenEntitiesRemoving(IdsCallback callback, EntityType type, common::Predicate predicate) override;
    Task listenEntitiesRemoved(IdsCallback callback, EntityType type, common::Predicate predicate) override;
    Task listenEntitiesHistoricChanged(IdsCallback callback, EntityType type, common::Predicate predicate) override;
    Task listenRelationLinked(RelationIdsCallback callback, RelationType type, common::Predicate predicate) override;
    Task listenRelationUnlinked(RelationIdsCallback callback, RelationType type, common::Predicate predicate) override;
    Task listenRelationHistoricChanged(RelationIdsCallback callback, RelationType type,
                                       common::Predicate predicate) override;
    Task listenRelationChanged(RelationChangeIdsCallback callback, RelationType type,
                               common::Predicate predicate) override;
    Task listenEntities(IdsCallback callback, EntityType type, common::Predicate predicate,
                        common::EntityChange changes) override;
    Task listenRelation(RelationIdsCallback callback, RelationType type, common::Predicate predicate,
                        common::RelationChange changes) override;
    Task listenMultipleEntities(IdsByEntityTypeCallback callback, QList<EntityType> types,
                                common::EntityChange changes) override;
    Task listenMultipleRelations(IdsByRelationTypeCallback callback, QList<RelationType> types,
                                 common::RelationChange changes) override;
    Task listenEntitiesWithEntities(EntitiesCallback callback, EntityType type, common::Predicate predicate,
                                    common::EntityChange changes) override;
    Task listenRelationWithRelations(RelationsCallback callback, RelationType type, common::Predicate predicate,
                                     common::RelationChange changes) override;

public Q_SLOTS:
    void onCallbackInvoked(const QString& message) override;
};

} // namespace orvane::remote
