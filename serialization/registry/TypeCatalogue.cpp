#include "serialization/registry/TypeCatalogue.h"

#include "libs/common/DeviceEnums.h"
#include "libs/common/ReportEnums.h"
#include "libs/entity/Entity.h"
#include "libs/entity/Relation.h"
#include "libs/entity/TypeRegistry.h"
#include "libs/serialization/PolymorphicRegistry.h"
#include "serialization/registry/EnumTextConverters.h"
#include "serialization/registry/Registration.h"
#include "serialization/values/DataSetSerialization.h"

namespace orvane::serialization {

namespace catalogue_detail {

template<class Root, class TypeId, class Save, class Load>
void bindClasses(Save save, Load load)
{
    for (const auto& row : db::TypeRegistry<Root, TypeId>::rows()) {
        sqnd::serialization::PolymorphicRegistry<Root>::registerClass(
            row.cppType, {row.name.toStdString(), row.create, save, load});
    }
}

} // namespace catalogue_detail

void registerSerializationTypes()
{
    catalogue_detail::registerCommonRecords1();
    catalogue_detail::registerCommonRecords2();
    catalogue_detail::registerCommonRecords3();
    catalogue_detail::registerCommonRecords4();
    catalogue_detail::registerEntityRecords();
#define ORVANE_ENUM_ROW(Name) registerEnumType<common::Name>("orvane::common::" #Name);
    ORVANE_COMMON_ENUM_TYPES(ORVANE_ENUM_ROW)
#undef ORVANE_ENUM_ROW
    declareEntityEnumMetaTypes();
    catalogue_detail::bindClasses<db::Entity, db::EntityType>(saveEntityMembers, loadEntityMembers);
    catalogue_detail::bindClasses<db::Relation, db::RelationType>(saveRelationMembers, loadRelationMembers);
}

} // namespace orvane::serialization
