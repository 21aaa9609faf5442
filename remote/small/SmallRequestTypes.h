#pragma once

#include "libs/common/Callback.h"
#include "libs/common/DeviceEnums.h"
#include "libs/entity/Predicate.h"
#include "libs/common/UserDataResponse.h"
#include "libs/services/CallerContext.h"
#include "libs/entity/Administrator.h"
#include "libs/entity/EntityType.h"
#include "libs/entity/RelationType.h"
#include "remote/core/RequestEncoding.h"
#include "libs/services/LockableResource.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <memory>
#include <stdexcept>
#include <type_traits>

// Argument types of the request rows of the small services, one name each so that a row's
// (Type, member) pair holds no comma, and the request-only forms that need their own writer.
namespace orvane::remote::small {

using Context = common::CallerContext;
using EntityType = db::EntityType;
using RelationType = db::RelationType;
using EntityTypeList = QList<db::EntityType>;
using RelationTypeList = QList<db::RelationType>;
using IdsCallback = std::shared_ptr<common::Callback<QList<int>>>;
using RelationIdsCallback = std::shared_ptr<common::Callback<QList<QPair<int, int>>>>;
using RelationChangeIdsCallback = std::shared_ptr<common::Callback<QList<QPair<QPair<int, int>, QPair<int, int>>>>>;
using IdsByEntityTypeCallback = std::shared_ptr<common::Callback<QMap<db::EntityType, QList<int>>>>;
using IdsByRelationTypeCallback = std::shared_ptr<common::Callback<QMap<db::RelationType, QList<QPair<int, int>>>>>;
using EntitiesCallback =
    std::shared_ptr<common::Callback<QPair<common::EntityChange, QList<std::shared_ptr<db::Entity>>>>>;
using RelationsCallback = std::shared_ptr<common::Callback<QPair<common::RelationChange, QList<common::RelationWithKeys>>>>;
using CardCallback = std::shared_ptr<common::Callback<common::UserDataResponse>>;
using LockCallback = std::shared_ptr<common::Callback<void>>;
// Left out of the body when empty: the server then reports every type.
using TypeFilter = request::OmittedAtDefault<QList<db::EntityType>>;

// A flag the server takes as true when it is absent.
struct OmittedWhenTrue : request::OmittedAtDefault<bool>
{
    OmittedWhenTrue()
        : request::OmittedAtDefault<bool>(true)
    {
    }
    using request::OmittedAtDefault<bool>::operator=;
};

namespace request_form_detail {

[[noreturn]] void throwWriteOnly(const char* what);
void writePredicate(cereal::JSONOutputArchive& ar, const common::Predicate& predicate);
void writeAdministratorPointer(cereal::JSONOutputArchive& ar, const std::shared_ptr<db::Administrator>& administrator);
void writeLockResources(cereal::JSONOutputArchive& ar, const common::ResourceLockMap& resources);

} // namespace request_form_detail

// A predicate as the server evaluates it: {"kind": "Constant", "value": b},
// {"kind": "Comparison", "operator": n, "field": name, "scope": n, "value": variant} or
// {"kind": "Composite", "compositor": n, "predicates": [...]}, with "context" when it is moved
// onto a relation handle.
struct PredicateArg
{
    common::Predicate value;

    template<class Archive>
    void serialize(Archive& ar)
    {
        if constexpr (std::is_same_v<Archive, cereal::JSONOutputArchive>)
            request_form_detail::writePredicate(ar, value);
        else
            request_form_detail::throwWriteOnly("predicate");
    }
};

// The administrator an e-mail goes to, in the pointer form of its entity.
struct AdministratorArg
{
    std::shared_ptr<db::Administrator> value;

    template<class Archive>
    void serialize(Archive& ar)
    {
        if constexpr (std::is_same_v<Archive, cereal::JSONOutputArchive>)
            request_form_detail::writeAdministratorPointer(ar, value);
        else
            request_form_detail::throwWriteOnly("administrator");
    }
};

// The resource map: an array of {"key": resource, "value": lock kind} in key order.
struct ResourcesArg
{
    common::ResourceLockMap value;

    template<class Archive>
    void serialize(Archive& ar)
    {
        if constexpr (std::is_same_v<Archive, cereal::JSONOutputArchive>)
            request_form_detail::writeLockResources(ar, value);
        else
            request_form_detail::throwWriteOnly("resource map");
    }
};

namespace request_form_detail {

template<class T>
struct IsTypeName : std::bool_constant<std::is_same_v<T, db::EntityType> || std::is_same_v<T, db::RelationType>>
{
};
template<class T>
struct IsTypeNameList : std::false_type
{
};
template<class T>
struct IsTypeNameList<QList<T>> : IsTypeName<T>
{
};

template<class E>
void writeTypeNames(cereal::JSONOutputArchive& ar, const QList<E>& types)
{
    ar.startNode();
    ar.makeArray();
    for (const E type : types)
        serialization::saveQString(ar, db::toString(type));
    ar.finishNode();
}

} // namespace request_form_detail

// The field-table entry of one request member. Entity and relation types travel by their
// registered names; every other member as in the group-A requests.
template<class T>
serialization::FieldEntry<cereal::JSONOutputArchive> smallRequestMember(const char* name, const T& value)
{
    using namespace request_form_detail;
    const T* source = &value;
    if constexpr (IsTypeName<T>::value) {
        return {name, [source](cereal::JSONOutputArchive& ar, const char* memberName, serialization::SerializationStage stage) {
                    if (stage != serialization::SerializationStage::Process)
                        return;
                    ar.setNextName(memberName);
                    serialization::saveQString(ar, db::toString(*source));
                }};
    } else if constexpr (IsTypeNameList<T>::value || std::is_same_v<T, TypeFilter>) {
        return {name, [source](cereal::JSONOutputArchive& ar, const char* memberName, serialization::SerializationStage stage) {
                    if (stage != serialization::SerializationStage::Process)
                        return;
                    if constexpr (std::is_same_v<T, TypeFilter>) {
                        if (source->value.isEmpty())
                            return;
                        ar.setNextName(memberName);
                        writeTypeNames(ar, source->value);
                    } else {
                        ar.setNextName(memberName);
                        writeTypeNames(ar, *source);
                    }
                }};
    } else {
        return request::requestMember(name, value);
    }
}

// The body of one method: Request is a row made by ORVANE_REQUEST.
template<class Request>
QString encodeRequest(const Request& request)
{
    return request::encodeFieldTable([&request](request::OutputFieldTable& table) {
        request.forEachMember([&table](const char* name, const auto& value) { table.push_back(smallRequestMember(name, value)); });
    });
}

} // namespace orvane::remote::small
