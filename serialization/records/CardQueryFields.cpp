// Field tables of the CardQuery projection rows: each row's column list, with the JSON archives.
#include "libs/entity/CardQuery.h"
#include "serialization/values/FieldTable.h"

#define ORVANE_CARDQUERY_FIELD(Type, name) ORVANE_FIELD(Archive, name##_),

namespace orvane::db::CardQuery {

template<class Archive>
void getProjectionForCardListRow::serialize(Archive& ar)
{
    orvane::serialization::runFieldTable(ar, {ORVANE_DB_CARD_LIST_COLUMNS(ORVANE_CARDQUERY_FIELD)});
}

template void getProjectionForCardListRow::serialize<cereal::JSONInputArchive>(cereal::JSONInputArchive&);
template void getProjectionForCardListRow::serialize<cereal::JSONOutputArchive>(cereal::JSONOutputArchive&);

template<class Archive>
void getProjectionForCardHistoryRow::serialize(Archive& ar)
{
    orvane::serialization::runFieldTable(ar, {ORVANE_DB_CARD_HISTORY_COLUMNS(ORVANE_CARDQUERY_FIELD)});
}

template void getProjectionForCardHistoryRow::serialize<cereal::JSONInputArchive>(cereal::JSONInputArchive&);
template void getProjectionForCardHistoryRow::serialize<cereal::JSONOutputArchive>(cereal::JSONOutputArchive&);

} // namespace orvane::db::CardQuery
