// Field tables of the CertificateQuery projection rows: each row's column list, with the JSON archives.
#include "libs/entity/CertificateQuery.h"
#include "serialization/values/FieldTable.h"

#define ORVANE_CERTIFICATEQUERY_FIELD(Type, name) ORVANE_FIELD(Archive, name##_),

namespace orvane::db::CertificateQuery {

template<class Archive>
void getProjectionForCertificateListRow::serialize(Archive& ar)
{
    orvane::serialization::runFieldTable(ar, {ORVANE_DB_CERTIFICATE_LIST_COLUMNS(ORVANE_CERTIFICATEQUERY_FIELD)});
}

template void getProjectionForCertificateListRow::serialize<cereal::JSONInputArchive>(cereal::JSONInputArchive&);
template void getProjectionForCertificateListRow::serialize<cereal::JSONOutputArchive>(cereal::JSONOutputArchive&);

} // namespace orvane::db::CertificateQuery
