// Field tables of the UserQuery projection rows: each row's column list, with the JSON archives.
#include "libs/entity/UserQuery.h"
#include "serialization/values/FieldTable.h"

#define ORVANE_USERQUERY_FIELD(Type, name) ORVANE_FIELD(Archive, name##_),

namespace orvane::db::UserQuery {

template<class Archive>
void getProjectionForWorktimeUsersRow::serialize(Archive& ar)
{
    orvane::serialization::runFieldTable(ar, {ORVANE_DB_WORKTIME_USERS_COLUMNS(ORVANE_USERQUERY_FIELD)});
}

template void getProjectionForWorktimeUsersRow::serialize<cereal::JSONInputArchive>(cereal::JSONInputArchive&);
template void getProjectionForWorktimeUsersRow::serialize<cereal::JSONOutputArchive>(cereal::JSONOutputArchive&);

template<class Archive>
void getProjectionForPersonLocationRow::serialize(Archive& ar)
{
    orvane::serialization::runFieldTable(ar, {ORVANE_DB_PERSON_LOCATION_COLUMNS(ORVANE_USERQUERY_FIELD)});
}

template void getProjectionForPersonLocationRow::serialize<cereal::JSONInputArchive>(cereal::JSONInputArchive&);
template void getProjectionForPersonLocationRow::serialize<cereal::JSONOutputArchive>(cereal::JSONOutputArchive&);

template<class Archive>
void getProjectionForUserCertificatesTabRow::serialize(Archive& ar)
{
    orvane::serialization::runFieldTable(ar, {ORVANE_DB_USER_CERTIFICATES_TAB_COLUMNS(ORVANE_USERQUERY_FIELD)});
}

template void getProjectionForUserCertificatesTabRow::serialize<cereal::JSONInputArchive>(cereal::JSONInputArchive&);
template void getProjectionForUserCertificatesTabRow::serialize<cereal::JSONOutputArchive>(cereal::JSONOutputArchive&);

template<class Archive>
void getProjectionForUsersRow::serialize(Archive& ar)
{
    orvane::serialization::runFieldTable(ar, {ORVANE_DB_USERS_COLUMNS(ORVANE_USERQUERY_FIELD)});
}

template void getProjectionForUsersRow::serialize<cereal::JSONInputArchive>(cereal::JSONInputArchive&);
template void getProjectionForUsersRow::serialize<cereal::JSONOutputArchive>(cereal::JSONOutputArchive&);

template<class Archive>
void getProjectionForVisitorsRow::serialize(Archive& ar)
{
    orvane::serialization::runFieldTable(ar, {ORVANE_DB_VISITORS_COLUMNS(ORVANE_USERQUERY_FIELD)});
}

template void getProjectionForVisitorsRow::serialize<cereal::JSONInputArchive>(cereal::JSONInputArchive&);
template void getProjectionForVisitorsRow::serialize<cereal::JSONOutputArchive>(cereal::JSONOutputArchive&);

} // namespace orvane::db::UserQuery
