#pragma once

#include "libs/core/session/Privilege.h"
#include "libs/entity/EntityEnums.h"
#include "serialization/records/DepartmentAdministratorAccess.h"
#include "serialization/values/FieldTable.h"

#include <QMap>
#include <QMetaType>

#include <experimental/optional>

namespace orvane::common {

namespace privilege_set_detail {

// {"privilege": name}: the key of one privilege item.
struct PrivilegeKey
{
    QString privilege;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, privilege)});
    }
};

// "privileges": [{"key": {"privilege": name}, "value": level name}, …]. Read into a fresh map in
// array order; a privilege named twice keeps its first level.
inline serialization::FieldFunction<cereal::JSONInputArchive>
privilegeMapInput(QMap<Privilege, db::AdminPrivilegeAccessLevel>& target)
{
    return [&target](cereal::JSONInputArchive& ar, const char* name, serialization::SerializationStage stage) {
        if (stage != serialization::SerializationStage::Process)
            return;
        QMap<Privilege, db::AdminPrivilegeAccessLevel> map;
        ar.setNextName(name);
        ar.startNode();
        cereal::size_type count = 0;
        ar.loadSize(count);
        for (cereal::size_type i = 0; i < count; ++i) {
            PrivilegeKey key;
            db::AdminPrivilegeAccessLevel level{};
            ar.startNode();
            ar.setNextName("key");
            serialization::readValue(ar, key);
            ar.setNextName("value");
            serialization::readValue(ar, level);
            ar.finishNode();
            const Privilege privilege(key.privilege);
            if (!map.contains(privilege))
                map.insert(privilege, level);
        }
        ar.finishNode();
        target = map;
    };
}

inline serialization::FieldFunction<cereal::JSONOutputArchive>
privilegeMapOutput(const QMap<Privilege, db::AdminPrivilegeAccessLevel>& source)
{
    return [&source](cereal::JSONOutputArchive& ar, const char* name, serialization::SerializationStage stage) {
        if (stage != serialization::SerializationStage::Process)
            return;
        ar.setNextName(name);
        ar.startNode();
        ar.makeArray();
        for (auto it = source.cbegin(); it != source.cend(); ++it) {
            ar.startNode();
            ar.setNextName("key");
            serialization::writeValue(ar, PrivilegeKey{it.key().getName()});
            ar.setNextName("value");
            serialization::writeValue(ar, it.value());
            ar.finishNode();
        }
        ar.finishNode();
    };
}

} // namespace privilege_set_detail

// The logged-in operator's privileges: a level per privilege, whether the operator's group is an
// administrator group, and the department administrator's access when the operator is one.
struct PrivilegeSet
{
    QMap<Privilege, db::AdminPrivilegeAccessLevel> privileges_;
    std::experimental::optional<DepartmentAdministratorAccess> departmentAccess_;
    bool administratorGroup_ = false;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::FieldEntry<Archive> privileges;
        privileges.name = "privileges";
        if constexpr (std::is_same_v<Archive, cereal::JSONInputArchive>)
            privileges.function = privilege_set_detail::privilegeMapInput(privileges_);
        else
            privileges.function = privilege_set_detail::privilegeMapOutput(privileges_);
        orvane::serialization::runFieldTable(ar, {
            privileges,
            ORVANE_FIELD(Archive, administratorGroup_),
            ORVANE_FIELD(Archive, departmentAccess_),
        });
    }
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::PrivilegeSet)
