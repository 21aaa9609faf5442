// Field tables of the EventQuery projection rows: each row's column list, with the JSON archives.
#include "libs/entity/EventQuery.h"
#include "serialization/values/FieldTable.h"

#define ORVANE_EVENTQUERY_FIELD(Type, name) ORVANE_FIELD(Archive, name##_),

namespace orvane::db::EventQuery {

template<class Archive>
void getProjectionForEventListRow::serialize(Archive& ar)
{
    orvane::serialization::runFieldTable(ar, {ORVANE_DB_EVENT_LIST_COLUMNS(ORVANE_EVENTQUERY_FIELD)});
}

template void getProjectionForEventListRow::serialize<cereal::JSONInputArchive>(cereal::JSONInputArchive&);
template void getProjectionForEventListRow::serialize<cereal::JSONOutputArchive>(cereal::JSONOutputArchive&);

template<class Archive>
void getProjectionForTruckEventsRow::serialize(Archive& ar)
{
    orvane::serialization::runFieldTable(ar, {ORVANE_DB_TRUCK_EVENTS_COLUMNS(ORVANE_EVENTQUERY_FIELD)});
}

template void getProjectionForTruckEventsRow::serialize<cereal::JSONInputArchive>(cereal::JSONInputArchive&);
template void getProjectionForTruckEventsRow::serialize<cereal::JSONOutputArchive>(cereal::JSONOutputArchive&);

} // namespace orvane::db::EventQuery
