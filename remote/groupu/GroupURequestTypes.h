#pragma once

#include "remote/core/RequestEncoding.h"
#include "libs/services/UsersServiceTypes.h"

#include <utility>

// Member types of the users, upload and upload-file request rows. A member's type carries its
// presence rule: an optional is left out when empty, a value "…ByDefault", "…OrNone", "…OrNull",
// "…OrAll" or "…OrHideDeleted" is left out while it holds its default, everything else is always
// written.
namespace orvane::remote::groupu {

using request::OmittedAtDefault;

// A flag the server assumes when the member is missing.
template<bool Default>
struct FlagWithDefault : OmittedAtDefault<bool>
{
    FlagWithDefault()
        : OmittedAtDefault<bool>(Default)
    {
    }
    using OmittedAtDefault<bool>::operator=;
};

// "predicate": left out while it is the constant predicate that selects everything; otherwise an
// object in the form the server evaluates (the entity-signal requests use the same form).
struct PredicateOrAll
{
    common::Predicate value = common::ConstantPredicate::All;

    PredicateOrAll& operator=(common::Predicate predicate)
    {
        value = std::move(predicate);
        return *this;
    }
};

// "entityQueryMethod": left out for current entities only; written "ShowDeleted" otherwise.
struct QueryMethodOrHideDeleted
{
    common::EntityQueryMethod value = common::EntityQueryMethod::CurrentOnly;

    QueryMethodOrHideDeleted& operator=(common::EntityQueryMethod method)
    {
        value = method;
        return *this;
    }
};

using Context = common::CallerContext;
using DataSetPtr = std::shared_ptr<common::DataSet>;
using IntList = QList<int>;
using IntPairList = common::IntPairList;
using OptInt = std::experimental::optional<int>;
using OptBool = std::experimental::optional<bool>;
using OptBytes = std::experimental::optional<QByteArray>;
using OptLimit = common::OptionalLimit;
using CardFormat = common::CardDisplayFormat;
using CardKindList = QList<db::CardTypeKind>;
using CardFunctionList = QList<db::CardTypeFunction>;
using CardStateList = QList<db::CardStatusState>;
using UploadMethodList = QList<db::UploadLogMethod>;
using CardListOrder = QList<db::CardQuery::getProjectionForCardListOrdering>;
using CertificateListOrder = QList<db::CertificateQuery::getProjectionForCertificateListOrdering>;
using Formats = common::ExportFormats;
using Theme = common::XlsxExportTheme;
using QueuedCallback = common::QueuedUploadCallback;
using TrueByDefault = FlagWithDefault<true>;
using FalseByDefault = FlagWithDefault<false>;
using IdsOrNone = OmittedAtDefault<QList<int>>;
using DateTimeOrNull = OmittedAtDefault<QDateTime>;
using DateOrNull = OmittedAtDefault<QDate>;
using CardListOrderOrNone = OmittedAtDefault<CardListOrder>;
using CertificateListOrderOrNone = OmittedAtDefault<CertificateListOrder>;
using VisitorsOrderOrNone = OmittedAtDefault<QList<db::UserQuery::getProjectionForVisitorsOrdering>>;
using UploadLogOrderOrNone = OmittedAtDefault<QList<db::UploadLogQuery::getProjectionForUploadLogOrdering>>;
using UploadCallbackOrNull = OmittedAtDefault<common::UploadCallback>;

// The field-table entry of one request member: the predicate and the query method in their own
// forms, every other member as in all request rows.
serialization::FieldEntry<cereal::JSONOutputArchive> memberEntry(const char* name, const PredicateOrAll& value);
serialization::FieldEntry<cereal::JSONOutputArchive> memberEntry(const char* name,
                                                                   const QueryMethodOrHideDeleted& value);
template<class T>
serialization::FieldEntry<cereal::JSONOutputArchive> memberEntry(const char* name, const T& value)
{
    return request::requestMember(name, value);
}

// The body of one method: Request is a row made by the shared row macro.
template<class Request>
QString encodeRequest(const Request& request)
{
    return request::encodeFieldTable([&request](request::OutputFieldTable& table) {
        request.forEachMember([&table](const char* name, const auto& value) { table.push_back(memberEntry(name, value)); });
    });
}

} // namespace orvane::remote::groupu

// The serializer definitions of the group's rows, in each service's own source file.
#define ORVANE_GU_DEFINE_REQUEST(Service, method, ...)                                                              \
    QString encode(const method& request)                                                                          \
    {                                                                                                              \
        return ::orvane::remote::groupu::encodeRequest(request);                                                   \
    }
