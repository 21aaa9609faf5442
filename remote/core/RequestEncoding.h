#pragma once

#include "libs/common/Callback.h"
#include "libs/services/CallerContext.h"
#include "libs/entity/CalendarDayOffEntry.h"
#include "libs/entity/UserQuery.h"
#include "libs/entity/WorkTimelineGroup.h"
#include "serialization/records/ReportColumn.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMap>

#include <QDateTime>
#include <QString>
#include <QUuid>

#include <experimental/optional>
#include <memory>
#include <sstream>
#include <type_traits>
#include <utility>

// Request bodies of remote calls: one JSON object, one member per argument of the method's row, in
// row order. How a member is written and whether it is written at all follows from its C++ type:
// the caller context is always the empty string, an optional is left out when empty, an
// OmittedAtDefault value is left out while it equals its default, a callback travels as a
// reference to its token, everything else in its value form.
namespace orvane::remote::request {

using OutputFieldTable = serialization::FieldTable<cereal::JSONOutputArchive>;

// A value that the server treats as absent while it equals the method's default.
struct OmittedAtDefaultTag
{
};

template<class T>
struct OmittedAtDefault : OmittedAtDefaultTag
{
    T value{};
    T defaultValue{};

    OmittedAtDefault() = default;
    explicit OmittedAtDefault(T defaultValue_)
        : value(defaultValue_)
        , defaultValue(std::move(defaultValue_))
    {
    }
    OmittedAtDefault& operator=(T v)
    {
        value = std::move(v);
        return *this;
    }
};

// Which bodies the log never sees: requests carrying a password or PIN, replies carrying a token.
enum class Quiet
{
    None,
    Request,
    Response,
    Both,
};

constexpr bool quietRequest(Quiet q)
{
    return q == Quiet::Request || q == Quiet::Both;
}
constexpr bool quietResponse(Quiet q)
{
    return q == Quiet::Response || q == Quiet::Both;
}

cereal::JSONOutputArchive::Options requestArchiveOptions();
// The body of every method without arguments.
QString emptyArgumentsJson();
// A one-member object holding the token; the "_removeCallback" body with rootName "callback".
QString toJson(const QUuid& token, const QString& rootName);
// Runs the table on a fresh archive; a body without members is "{\n}".
QString encodeFieldTable(const std::function<void(OutputFieldTable&)>& build);

// The pointer form of a callback: only its token travels; the server names it by that token.
void saveCallbackPointer(cereal::JSONOutputArchive& ar, const std::shared_ptr<common::ICallback>& callback);

// The pointer form of an entity of exactly the declared class, its own members as "data"; an object
// of a derived class has no registered form and is refused.
void saveEntityPointer(cereal::JSONOutputArchive& ar, const std::shared_ptr<db::CalendarDayOffEntry>& entry);
void saveEntityPointer(cereal::JSONOutputArchive& ar, const std::shared_ptr<db::WorkTimelineGroup>& group);

using DayOffEntryList = QList<std::shared_ptr<db::CalendarDayOffEntry>>;
using DayOffEntriesByUser = QMap<int, DayOffEntryList>;
using ReportColumnsByGroup = QMap<std::shared_ptr<db::WorkTimelineGroup>, QMap<common::ReportColumn, int>>;

// Into the started node: one member per user id in ascending order, each an array of entry pointers.
void saveIntKeyedMap(cereal::JSONOutputArchive& ar, const DayOffEntriesByUser& map);
// Into the started node: an array of {"key": group pointer, "value": [{"key": column, "value": n}]}
// items, one per group and value in the map's order.
void saveMapItems(cereal::JSONOutputArchive& ar, const ReportColumnsByGroup& map);

namespace request_detail {

template<class T>
struct IsCallbackPointer : std::false_type
{
};
template<class P>
struct IsCallbackPointer<std::shared_ptr<common::Callback<P>>> : std::true_type
{
};

// A list of ordering terms of any projection.
template<class Tag>
std::true_type isOrderingTerm(const db::OrderingTerm<Tag>*);
std::false_type isOrderingTerm(...);

template<class T>
struct IsOrderingList : std::false_type
{
};
template<class T>
struct IsOrderingList<QList<T>> : decltype(isOrderingTerm(static_cast<const T*>(nullptr)))
{
};

template<class T>
void writeMemberValue(cereal::JSONOutputArchive& ar, const char* name, const T& value)
{
    ar.setNextName(name);
    if constexpr (IsOrderingList<T>::value) {
        // each term as its text
        QStringList texts;
        for (const auto& term : value)
            texts << term.text();
        serialization::writeValue(ar, texts);
    } else if constexpr (std::is_same_v<T, DayOffEntriesByUser>) {
        ar.startNode();
        saveIntKeyedMap(ar, value);
        ar.finishNode();
    } else if constexpr (std::is_same_v<T, ReportColumnsByGroup>) {
        ar.startNode();
        saveMapItems(ar, value);
        ar.finishNode();
    } else if constexpr (std::is_same_v<T, common::CallerContext>) {
        // The server takes the company from the session, never from the body.
        serialization::writeValue(ar, QString());
    } else if constexpr (IsCallbackPointer<T>::value) {
        ar.startNode();
        saveCallbackPointer(ar, value);
        ar.finishNode();
    } else {
        serialization::writeValue(ar, value);
    }
}

template<class T>
struct IsOptional : std::false_type
{
};
template<class T>
struct IsOptional<std::experimental::optional<T>> : std::true_type
{
};

template<class T>
bool isAbsent(const T& value)
{
    if constexpr (IsOptional<T>::value)
        return !value;
    else if constexpr (std::is_base_of_v<OmittedAtDefaultTag, T>)
        return value.value == value.defaultValue;
    else
        return false;
}

template<class T>
const auto& present(const T& value)
{
    if constexpr (IsOptional<T>::value)
        return *value;
    else if constexpr (std::is_base_of_v<OmittedAtDefaultTag, T>)
        return value.value;
    else
        return value;
}

} // namespace request_detail

// The field-table entry of one request member: acts at stage 1 only.
template<class T>
serialization::FieldEntry<cereal::JSONOutputArchive> requestMember(const char* name, const T& value)
{
    const T* source = &value;
    return {name, [source](cereal::JSONOutputArchive& ar, const char* memberName, serialization::SerializationStage stage) {
                if (stage != serialization::SerializationStage::Process || request_detail::isAbsent(*source))
                    return;
                request_detail::writeMemberValue(ar, memberName, request_detail::present(*source));
            }};
}

// The body of one method: Request is a row made by ORVANE_REQUEST.
template<class Request>
QString encodeRequest(const Request& request)
{
    return encodeFieldTable([&request](OutputFieldTable& table) {
        request.forEachMember([&table](const char* name, const auto& value) { table.push_back(requestMember(name, value)); });
    });
}

} // namespace orvane::remote::request
