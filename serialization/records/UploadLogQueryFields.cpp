// Field tables of the UploadLogQuery projection rows: each row's column list, with the JSON archives.
#include "libs/entity/UploadLogQuery.h"
#include "serialization/values/FieldTable.h"

#define ORVANE_UPLOADLOGQUERY_FIELD(Type, name) ORVANE_FIELD(Archive, name##_),

namespace orvane::db::UploadLogQuery {

template<class Archive>
void getProjectionForUploadLogRow::serialize(Archive& ar)
{
    orvane::serialization::runFieldTable(ar, {ORVANE_DB_UPLOAD_LOG_COLUMNS(ORVANE_UPLOADLOGQUERY_FIELD)});
}

template void getProjectionForUploadLogRow::serialize<cereal::JSONInputArchive>(cereal::JSONInputArchive&);
template void getProjectionForUploadLogRow::serialize<cereal::JSONOutputArchive>(cereal::JSONOutputArchive&);

} // namespace orvane::db::UploadLogQuery
