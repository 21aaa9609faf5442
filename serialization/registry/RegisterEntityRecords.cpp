// Files the complex types and nested enumerations of the entity library in DTOSerializers
// (compiled on its own: each registration instantiates a type's readers and writers).
#include "libs/entity/ComplexTypes.h"
#include "serialization/registry/Registration.h"
#include "serialization/registry/TypeCatalogue.h"

namespace orvane::serialization::catalogue_detail {

void registerEntityRecords()
{
#define ORVANE_DB_RECORD_ROW(Type, Fields) registerDtoType<db::Type>("orvane::db::" #Type);
    ORVANE_DB_COMPLEX_RECORDS(ORVANE_DB_RECORD_ROW)
#undef ORVANE_DB_RECORD_ROW
#define ORVANE_DB_ENUM_ROW(Type) registerDtoType<db::Type>("orvane::db::" #Type);
    ORVANE_DB_COMPLEX_ENUMS(ORVANE_DB_ENUM_ROW)
#undef ORVANE_DB_ENUM_ROW
}

} // namespace orvane::serialization::catalogue_detail
