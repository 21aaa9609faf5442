#include "remote/small/RemoteEntitySignalService.h"

#include "remote/core/DispatchPush.h"
#include "remote/small/EntitySignalPayloads.h"
#include "remote/small/SmallRequests.h"

#include <functional>

namespace orvane::remote {

RemoteEntitySignalService::RemoteEntitySignalService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                                     std::shared_ptr<common::ServerControlService> serverControlService,
                                                     std::shared_ptr<SignalClient> signalClient)
    : SmallServiceClient(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                         QStringLiteral("EntitySignalService"))
{
}

RemoteEntitySignalService::~RemoteEntitySignalService() = default;

// The listen methods, one row each: the selection arguments go into the row's members.
#define ORVANE_LISTEN_BY_PREDICATE(method, CallbackType, TypeType)                                                   \
    RemoteEntitySignalService::Task RemoteEntitySignalService::method(CallbackType callback, TypeType type,          \
                                                                      common::Predicate predicate)                   \
    {                                                                                                                \
        small::entitysignal::method row;                                                                             \
        row.callback = std::move(callback);                                                                          \
        row.type = type;                                                                                             \
        row.predicate.value = std::move(predicate);                                                                  \
        return voidCall(std::move(row));                                                                             \
    }
#define ORVANE_LISTEN_BY_CHANGES(method, CallbackType, TypeType, ChangeType)                                        \
    RemoteEntitySignalService::Task RemoteEntitySignalService::method(CallbackType callback, TypeType type,          \
                                                                      common::Predicate predicate, ChangeType changes) \
    {                                                                                                                \
        small::entitysignal::method row;                                                                             \
        row.callback = std::move(callback);                                                                          \
        row.type = type;                                                                                             \
        row.predicate.value = std::move(predicate);                                                                  \
        row.changes = changes;                                                                                       \
        return voidCall(std::move(row));                                                                             \
    }
#define ORVANE_LISTEN_MULTIPLE(method, CallbackType, TypeType, ChangeType)                                          \
    RemoteEntitySignalService::Task RemoteEntitySignalService::method(CallbackType callback, QList<TypeType> types,  \
                                                                      ChangeType changes)                            \
    {                                                                                                                \
        small::entitysignal::method row;                                                                             \
        row.callback = std::move(callback);                                                                          \
        row.types = std::move(types);                                                                                \
        row.changes = changes;                                                                                       \
        return voidCall(std::move(row));                                                                             \
    }

ORVANE_LISTEN_BY_PREDICATE(listenEntitiesPersisted, IdsCallback, EntityType)
ORVANE_LISTEN_BY_PREDICATE(listenEntitiesUpdated, IdsCallback, EntityType)
ORVANE_LISTEN_BY_PREDICATE(listenEntitiesRemoving, IdsCallback, EntityType)
ORVANE_LISTEN_BY_PREDICATE(listenEntitiesRemoved, IdsCallback, EntityType)
ORVANE_LISTEN_BY_PREDICATE(listenEntitiesHistoricChanged, IdsCallback, EntityType)
ORVANE_LISTEN_BY_PREDICATE(listenRelationLinked, RelationIdsCallback, RelationType)
ORVANE_LISTEN_BY_PREDICATE(listenRelationUnlinked, RelationIdsCallback, RelationType)
ORVANE_LISTEN_BY_PREDICATE(listenRelationHistoricChanged, RelationIdsCallback, RelationType)
ORVANE_LISTEN_BY_PREDICATE(listenRelationChanged, RelationChangeIdsCallback, RelationType)
ORVANE_LISTEN_BY_CHANGES(listenEntities, IdsCallback, EntityType, common::EntityChange)
ORVANE_LISTEN_BY_CHANGES(listenRelation, RelationIdsCallback, RelationType, common::RelationChange)
ORVANE_LISTEN_MULTIPLE(listenMultipleEntities, IdsByEntityTypeCallback, EntityType, common::EntityChange)
ORVANE_LISTEN_MULTIPLE(listenMultipleRelations, IdsByRelationTypeCallback, RelationType, common::RelationChange)
ORVANE_LISTEN_BY_CHANGES(listenEntitiesWithEntities, EntitiesCallback, EntityType, common::EntityChange)
ORVANE_LISTEN_BY_CHANGES(listenRelationWithRelations, RelationsCallback, RelationType, common::RelationChange)

#undef ORVANE_LISTEN_BY_PREDICATE
#undef ORVANE_LISTEN_BY_CHANGES
#undef ORVANE_LISTEN_MULTIPLE

// Payload types by the name the server gives them, compared in this order.
void RemoteEntitySignalService::onCallbackInvoked(const QString& message)
{
    using small::PushRecord;
    static const QList<PushCallbackRow> payloadRows = {
        pushCallbackReadAs<QList<int>, PushRecord<QList<int>>>("QList<int>"),
        pushCallbackReadAs<QList<QPair<int, int>>, PushRecord<QList<QPair<int, int>>>>("QList<QPair<int,int>>"),
        pushCallbackReadAs<small::EntityIdsByType, PushRecord<small::EntityIdsByType>>("QMap<db::EntityType,QList<int>>"),
        pushCallbackReadAs<QList<QPair<QPair<int, int>, QPair<int, int>>>,
                           PushRecord<QList<QPair<QPair<int, int>, QPair<int, int>>>>>(
            "QList<QPair<QPair<int,int>,QPair<int,int>>>"),
        pushCallbackReadAs<small::RelationIdsByType, PushRecord<small::RelationIdsByType>>(
            "QMap<db::RelationType,QList<QPair<int,int>>>"),
        pushCallbackReadAs<small::RelationsPayload, PushRecord<small::RelationsPayload>>(
            "QPair<common::RelationChange,QList<common::RelationWithKeys>>"),
        pushCallbackReadAs<small::EntitiesPayload, PushRecord<small::EntitiesPayload>>(
            "QPair<common::EntityChange,QList<std::shared_ptr<db::Entity>>>"),
    };
    dispatchPushedCallback(*this, message, payloadRows);
}

} // namespace orvane::remote

#include "moc_RemoteEntitySignalService.cpp"
