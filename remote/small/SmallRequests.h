#pragma once

#include "remote/core/RequestRow.h"
#include "libs/services/EmailMessage.h"
#include "libs/services/EmailRecipient.h"
#include "remote/small/SmallRequestTypes.h"
#include "serialization/records/SMTPConnection.h"

// Request rows of the small services: one argument record and serializer per remote method,
// members in body order. Bodies that carry the SMTP or database password never reach the log.

#define ORVANE_SMALL_DEFINE_EMPTY_REQUEST(Service, method, quietness) ORVANE_DEFINE_EMPTY_REQUEST(Service, method)
#define ORVANE_SMALL_DEFINE_REQUEST(Service, method, ...)                                                           \
    QString encode(const method& request)                                                                          \
    {                                                                                                              \
        return ::orvane::remote::small::encodeRequest(request);                                                    \
    }

#define ORVANE_SMALL_ENTITY_SIGNAL_ROWS(REQUEST)                                                                    \
    REQUEST("EntitySignalService", listenEntitiesPersisted, None, (IdsCallback, callback), (EntityType, type),      \
            (PredicateArg, predicate))                                                                             \
    REQUEST("EntitySignalService", listenEntitiesUpdated, None, (IdsCallback, callback), (EntityType, type),        \
            (PredicateArg, predicate))                                                                             \
    REQUEST("EntitySignalService", listenEntitiesRemoving, None, (IdsCallback, callback), (EntityType, type),       \
            (PredicateArg, predicate))                                                                             \
    REQUEST("EntitySignalService", listenEntitiesRemoved, None, (IdsCallback, callback), (EntityType, type),        \
            (PredicateArg, predicate))                                                                             \
    REQUEST("EntitySignalService", listenEntitiesHistoricChanged, None, (IdsCallback, callback),                    \
            (EntityType, type), (PredicateArg, predicate))                                                         \
    REQUEST("EntitySignalService", listenRelationLinked, None, (RelationIdsCallback, callback),                     \
            (RelationType, type), (PredicateArg, predicate))                                                       \
    REQUEST("EntitySignalService", listenRelationUnlinked, None, (RelationIdsCallback, callback),                   \
            (RelationType, type), (PredicateArg, predicate))                                                       \
    REQUEST("EntitySignalService", listenRelationHistoricChanged, None, (RelationIdsCallback, callback),            \
            (RelationType, type), (PredicateArg, predicate))                                                       \
    REQUEST("EntitySignalService", listenRelationChanged, None, (RelationChangeIdsCallback, callback),              \
            (RelationType, type), (PredicateArg, predicate))                                                       \
    REQUEST("EntitySignalService", listenEntities, None, (IdsCallback, callback), (EntityType, type),               \
            (PredicateArg, predicate), (common::EntityChange, changes))                                            \
    REQUEST("EntitySignalService", listenRelation, None, (RelationIdsCallback, callback), (RelationType, type),     \
            (PredicateArg, predicate), (common::RelationChange, changes))                                          \
    REQUEST("EntitySignalService", listenMultipleEntities, None, (IdsByEntityTypeCallback, callback),               \
            (EntityTypeList, types), (common::EntityChange, changes))                                              \
    REQUEST("EntitySignalService", listenMultipleRelations, None, (IdsByRelationTypeCallback, callback),            \
            (RelationTypeList, types), (common::RelationChange, changes))                                          \
    REQUEST("EntitySignalService", listenEntitiesWithEntities, None, (EntitiesCallback, callback),                  \
            (EntityType, type), (PredicateArg, predicate), (common::EntityChange, changes))                        \
    REQUEST("EntitySignalService", listenRelationWithRelations, None, (RelationsCallback, callback),                \
            (RelationType, type), (PredicateArg, predicate), (common::RelationChange, changes))

#define ORVANE_SMALL_EMAIL_ROWS(REQUEST, EMPTY)                                                                     \
    EMPTY("EmailService", getSMTPConnection, Response)                                                             \
    REQUEST("EmailService", setSMTPConnection, Request, (common::SMTPConnection, connection))                      \
    EMPTY("EmailService", testConnection, None)                                                                    \
    REQUEST("EmailService", sendToAddress_2, Request, (common::EmailRecipient, to), (common::EmailMessage, message), \
            (common::SMTPConnection, conn))                                                                        \
    REQUEST("EmailService", sendToAdmin, None, (AdministratorArg, to), (common::EmailMessage, message))            \
    REQUEST("EmailService", initBatchEmailType, None, (common::BatchEmailType, kind), (int, batchCollection))      \
    REQUEST("EmailService", sendBatch, None, (common::EmailRecipient, to), (common::EmailMessage, message),        \
            (QString, url), (common::BatchEmailType, kind), (bool, isAssessNecessary))

#define ORVANE_SMALL_VENUE_ROWS(REQUEST, EMPTY)                                                                     \
    REQUEST("VenueAdmissionWebAPIService", getAvailableTicketConfigurations, None, (Context, context))             \
    REQUEST("VenueAdmissionWebAPIService", publishTicket, None, (int, configId), (Context, context))               \
    EMPTY("VenueAdmissionWebAPIService", getBaseUrl, None)

#define ORVANE_SMALL_DATABASE_CONTROL_ROWS(REQUEST, EMPTY)                                                          \
    EMPTY("DatabaseControlService", getDatabaseConnection, Response)

#define ORVANE_SMALL_GET_CARD_ROWS(REQUEST, EMPTY)                                                                  \
    REQUEST("GetCardService", getReaderNames, None, (Context, context))                                            \
    REQUEST("GetCardService", readCardWithReader, None, (int, readerId), (CardCallback, callback), (Context, context)) \
    REQUEST("GetCardService", stopRead, None, (int, readerId))                                                     \
    EMPTY("GetCardService", getSerialReaders, None)                                                                \
    REQUEST("GetCardService", readCardWithSerialReader, None, (QString, serialPortName), (CardCallback, callback), \
            (Context, context))                                                                                    \
    REQUEST("GetCardService", stopReadSerial, None, (QString, serialPortName))                                     \
    REQUEST("GetCardService", getCardFromNumber, None, (quint64, number), (Context, context))

#define ORVANE_SMALL_RESOURCE_LOCK_ROWS(REQUEST)                                                                    \
    REQUEST("ResourceLockService", acquireLocks, None, (ResourcesArg, resources), (Context, context))              \
    REQUEST("ResourceLockService", renewLocksIfPossible, None, (ResourcesArg, resources), (Context, context))      \
    REQUEST("ResourceLockService", releaseLocks, None, (ResourcesArg, resources), (Context, context))              \
    REQUEST("ResourceLockService", getConcurrentLockOwnerNames, None, (ResourcesArg, resources), (Context, context)) \
    REQUEST("ResourceLockService", listenLocksChanged, None, (QString, token), (LockCallback, callback),           \
            (Context, context), (TypeFilter, filter), (OmittedWhenTrue, ignoreOwnedLocks))                         \
    REQUEST("ResourceLockService", stopListenLocksChanged, None, (LockCallback, callback))                         \
    REQUEST("ResourceLockService", listenLocksAquired, None, (QString, token), (LockCallback, callback),           \
            (TypeFilter, filter), (OmittedWhenTrue, ignoreOthersLocks))                                            \
    REQUEST("ResourceLockService", stopListenLocksAquired, None, (LockCallback, callback))                         \
    REQUEST("ResourceLockService", getLocks, None, (EntityType, entityType), (Context, context))

// Every row set in its own namespace: expanded once with the declarations (below) and once with
// the serializer definitions (SmallRequests.cpp).
#define ORVANE_SMALL_ROW_SETS(REQUEST, EMPTY)                                                                       \
    namespace orvane::remote::small::entitysignal {                                                                 \
    ORVANE_SMALL_ENTITY_SIGNAL_ROWS(REQUEST)                                                                        \
    }                                                                                                               \
    namespace orvane::remote::small::email {                                                                        \
    ORVANE_SMALL_EMAIL_ROWS(REQUEST, EMPTY)                                                                         \
    }                                                                                                               \
    namespace orvane::remote::small::venue {                                                                        \
    ORVANE_SMALL_VENUE_ROWS(REQUEST, EMPTY)                                                                         \
    }                                                                                                               \
    namespace orvane::remote::small::databasecontrol {                                                              \
    ORVANE_SMALL_DATABASE_CONTROL_ROWS(REQUEST, EMPTY)                                                              \
    }                                                                                                               \
    namespace orvane::remote::small::getcard {                                                                      \
    ORVANE_SMALL_GET_CARD_ROWS(REQUEST, EMPTY)                                                                      \
    }                                                                                                               \
    namespace orvane::remote::small::resourcelock {                                                                 \
    ORVANE_SMALL_RESOURCE_LOCK_ROWS(REQUEST)                                                                        \
    }

ORVANE_SMALL_ROW_SETS(ORVANE_REQUEST, ORVANE_QUIET_EMPTY_REQUEST)
