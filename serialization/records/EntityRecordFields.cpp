// The field tables of the entity library's complex types: each type's field list, compiled once
// for reading and once for writing.
#include "libs/entity/ComplexTypes.h"
#include "serialization/values/FieldTable.h"

#define ORVANE_DB_FIELD_ROW(Type, name) ORVANE_FIELD(Archive, name##_),

#define ORVANE_DB_RECORD_FIELDS(Type, Fields)                                                                         \
    template<class Archive>                                                                                          \
    void orvane::db::Type::serialize(Archive& ar)                                                                    \
    {                                                                                                                \
        orvane::serialization::runFieldTable(ar, {ORVANE_DB_FIELDS_##Fields(ORVANE_DB_FIELD_ROW)});                  \
    }                                                                                                                \
    template void orvane::db::Type::serialize<cereal::JSONInputArchive>(cereal::JSONInputArchive&);                  \
    template void orvane::db::Type::serialize<cereal::JSONOutputArchive>(cereal::JSONOutputArchive&);

ORVANE_DB_COMPLEX_RECORDS(ORVANE_DB_RECORD_FIELDS)
