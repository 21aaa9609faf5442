#pragma once

#include "remote/core/Envelope.h"
#include "remote/core/FromJson.h"
#include "remote/core/RemoteCall.h"
#include "remote/groups/SettingsRequestTypes.h"
#include "libs/services/SettingsServiceTypes.h"

#include <QHostAddress>

#include <utility>

// How the "data" of a settings result travels when its own type has no JSON form: Wire is read and
// take() hands the result over. Every other result is read as itself.
namespace orvane::remote::groups {

template<class R>
struct ReplyForm
{
    using Wire = R;
    static R take(R& wire) { return std::move(wire); }
};

// A count that fits a signed 32-bit integer.
template<>
struct ReplyForm<long>
{
    using Wire = int;
    static long take(int& wire) { return wire; }
};

// An address as its text; a text that is no address gives the null address.
template<>
struct ReplyForm<QHostAddress>
{
    using Wire = QString;
    static QHostAddress take(QString& wire) { return QHostAddress(wire); }
};

} // namespace orvane::remote::groups

// The wire forms of the settings results; each decoder (fromJson over Envelope<Wire>) is compiled
// once, in SettingsReplyForms.cpp.
#define ORVANE_GS_REPLY_WIRES(X)                                                   \
    X(QUuid)                                                                       \
    X(orvane::common::DataHandlingResult)                                          \
    X(orvane::common::SerialToAcuId)                                               \
    X(orvane::common::ListeningSockets)                                            \
    X(QList<quint16>)                                                              \
    X(orvane::common::FolderSettings)                                              \
    X(orvane::common::LPRStatusMap)                                                \
    X(orvane::common::CompanyDeletionData)                                         \
    X(orvane::common::UserSearchRows)                                              \
    X(orvane::common::SettingsValues)                                              \
    X(orvane::common::AdminPreferenceData)                                         \
    X(orvane::common::SavedFilterList)

#define ORVANE_GS_DECLARE_REPLY_DECODER(...) \
    extern template orvane::remote::Envelope<__VA_ARGS__> orvane::remote::fromJson<orvane::remote::Envelope<__VA_ARGS__>>(const QString&);
ORVANE_GS_REPLY_WIRES(ORVANE_GS_DECLARE_REPLY_DECODER)
#undef ORVANE_GS_DECLARE_REPLY_DECODER

// Definitions of the settings table rows, expanded inside namespace orvane::remote with
// ORVANE_REMOTE_CLIENT defined as the client class: each argument enters its row in its wire form,
// a result reaches the task through its reply form. The handlers name the interface method, the
// start line the name sent (the two sendEmail overloads differ only there).
#define ORVANE_GS_ASSIGN_2(Type, arg) row.arg = ::orvane::remote::groups::toWire(std::move(arg));
#define ORVANE_GS_ASSIGN_3(Type, arg, member) row.member = ::orvane::remote::groups::toWire(std::move(arg));
#define ORVANE_GS_ASSIGN(...) ORVANE_ROWS_ARG(ORVANE_GS_ASSIGN_2, ORVANE_GS_ASSIGN_3, __VA_ARGS__)

#define ORVANE_GS_DEFINE_RESULT_METHOD(ResultType, method, WireRow, ...)                                           \
    std::shared_ptr<::sqnd::common::AsyncFunction<ResultType>> ORVANE_REMOTE_CLIENT::method(                         \
        ORVANE_ROWS_PARAMS(__VA_ARGS__))                                                                             \
    {                                                                                                                \
        WireRow row{};                                                                                               \
        ORVANE_ROWS_FOR_EACH(ORVANE_GS_ASSIGN, __VA_ARGS__)                                                          \
        using Form = ::orvane::remote::groups::ReplyForm<ResultType>;                                               \
        return ::orvane::remote::makeConvertedCall<ResultType, typename Form::Wire>(                                 \
            this, QStringLiteral(#method), std::move(row),                                                           \
            [](typename Form::Wire& wire) { return Form::take(wire); });                                             \
    }
#define ORVANE_GS_DEFINE_VOID_METHOD(method, WireRow, ...)                                                          \
    std::shared_ptr<::sqnd::common::AsyncTask> ORVANE_REMOTE_CLIENT::method(ORVANE_ROWS_PARAMS(__VA_ARGS__))        \
    {                                                                                                                \
        WireRow row{};                                                                                               \
        ORVANE_ROWS_FOR_EACH(ORVANE_GS_ASSIGN, __VA_ARGS__)                                                          \
        return ::orvane::remote::makeRemoteCall<void>(this, #method, std::move(row));                               \
    }
