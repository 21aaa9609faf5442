#include "remote/small/RemoteEntitySignalService.h"

#include "remote/core/FromJson.h"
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

template<class P>
void RemoteEntitySignalService::deliverAs(const QString& message)
{
    deliverPushedCallback<P>(message, [](const QString& text) {
        return fromJson<small::PushRecord<P>>(text, QStringLiteral("callback"));
    });
}

// Payload types by the name the server gives them, compared in this order.
void RemoteEntitySignalService::onCallbackInvoked(const QString& message)
{
    using Deliver = void (RemoteEntitySignalService::*)(const QString&);
    struct PayloadRow
    {
        const char* typeName;
        Deliver deliver;
    };
    static const PayloadRow payloadRows[] = {
        {"QList<int>", &RemoteEntitySignalService::deliverAs<QList<int>>},
        {"QList<QPair<int,int>>", &RemoteEntitySignalService::deliverAs<QList<QPair<int, int>>>},
        {"QMap<db::EntityType,QList<int>>", &RemoteEntitySignalService::deliverAs<small::EntityIdsByType>},
        {"QList<QPair<QPair<int,int>,QPair<int,int>>>",
         &RemoteEntitySignalService::deliverAs<QList<QPair<QPair<int, int>, QPair<int, int>>>>},
        {"QMap<db::RelationType,QList<QPair<int,int>>>", &RemoteEntitySignalService::deliverAs<small::RelationIdsByType>},
        {"QPair<common::RelationChange,QList<common::RelationWithKeys>>",
         &RemoteEntitySignalService::deliverAs<small::RelationsPayload>},
        {"QPair<common::EntityChange,QList<std::shared_ptr<db::Entity>>>",
         &RemoteEntitySignalService::deliverAs<small::EntitiesPayload>},
    };

    const auto callback = logPushedCallback(message);
    if (callback.first.isNull()) {
        qWarning() << "Callback data error in" << serviceName;
        return;
    }
    try {
        if (callback.second) {
            for (const PayloadRow& row : payloadRows) {
                if (*callback.second == QLatin1String(row.typeName)) {
                    (this->*row.deliver)(message);
                    return;
                }
            }
            qWarning() << "No callback with type" << *callback.second << "is defined in" << serviceName;
        } else {
            qWarning() << "No callback without type is defined in" << serviceName;
        }
    } catch (...) {
        qCritical() << "Deserialization error in" << serviceName << "while handling callbacks.";
    }
}

} // namespace orvane::remote

#include "moc_RemoteEntitySignalService.cpp"
