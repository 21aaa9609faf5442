#pragma once

#include "remote/core/Envelope.h"
#include "remote/core/FromJson.h"
#include "libs/services/UsersServiceTypes.h"

#include <utility>

// The reply forms of the users, upload and upload-file results whose "data" no generic value kind
// reads: maps keyed by a controller or by an entity-library enumeration, the upload button's state
// with its required members, and files whose server-given name is cut to a base name. Each form is
// a record around the result; a result without one of its own is read as itself.
namespace orvane::remote::groupu {

// The pending changes: [{"key": controller pointer, "value": {"<entity type name>": {"<key>":
// [{"first": change type, "second": changed parameter}, …]}}}, …].
struct PendingChangeDataReply
{
    common::PendingChangeDataMap value;

    void serialize(cereal::JSONInputArchive& ar);
};

// The pending-change cache: {"<text>": {"<related entity type>": {"<id>": [pending change
// pointer, …]}}}; the related entity type travels as its number.
struct PendingChangeCacheReply
{
    common::PendingChangeCache value;

    void serialize(cereal::JSONInputArchive& ar);
};

// {"changesWaiting": b, "schedule": date-time, "inProgress": b}: each member is required.
struct UploadButtonInfoReply
{
    common::UploadButtonInfo value;

    void serialize(cereal::JSONInputArchive& ar);
};

// A file made by the server: its name reaches the client as a base name, so that a name holding
// directories can never steer where the file is saved.
struct FileResultReply
{
    common::FileResult value;

    void serialize(cereal::JSONInputArchive& ar);
};

// The last component of a server-given file name, whichever separator it uses; "." and ".." are
// no names and give the empty name.
QString fileBaseName(const QString& name);

// How the "data" of a result R travels: Wire is read and take() hands over the result.
template<class R>
struct ReplyForm
{
    using Wire = R;
    static R take(R& wire) { return std::move(wire); }
};

template<class Wire_, class R>
struct WrappedReplyForm
{
    using Wire = Wire_;
    static R take(Wire& wire) { return std::move(wire.value); }
};

template<>
struct ReplyForm<common::PendingChangeDataMap> : WrappedReplyForm<PendingChangeDataReply, common::PendingChangeDataMap>
{
};
template<>
struct ReplyForm<common::PendingChangeCache> : WrappedReplyForm<PendingChangeCacheReply, common::PendingChangeCache>
{
};
template<>
struct ReplyForm<common::UploadButtonInfo> : WrappedReplyForm<UploadButtonInfoReply, common::UploadButtonInfo>
{
};
template<>
struct ReplyForm<common::FileResult> : WrappedReplyForm<FileResultReply, common::FileResult>
{
};

} // namespace orvane::remote::groupu

// The wire forms of every users, upload and upload-file result; each decoder (fromJson over
// Envelope<Wire>) is compiled once, in GroupUReplyForms.cpp.
#define ORVANE_GU_REPLY_WIRES(X)                                                        \
    X(orvane::remote::groupu::PendingChangeDataReply)                                  \
    X(orvane::remote::groupu::PendingChangeCacheReply)                                 \
    X(orvane::remote::groupu::UploadButtonInfoReply)                                   \
    X(orvane::remote::groupu::FileResultReply)                                         \
    X(orvane::common::UserList)                                                        \
    X(orvane::common::DataSetWithCounts)                                               \
    X(orvane::common::DataSetWithFlags)                                                \
    X(orvane::common::VenueAdmissionSettingsData)                                      \
    X(orvane::common::CertificateListPage)                                             \
    X(orvane::common::UserCertificatesRows)                                            \
    X(orvane::common::UsersRows)                                                       \
    X(orvane::common::SavedVisitor)                                                    \
    X(orvane::common::CardListPage)                                                    \
    X(orvane::common::CardHistoryPage)                                                 \
    X(orvane::common::VisitorsPage)                                                    \
    X(orvane::common::UploadLogPage)                                                   \
    X(orvane::common::PhotoImportProblems)                                             \
    X(orvane::common::UploadStatusMap)                                                 \
    X(QByteArray)                                                                      \
    X(QUuid)

#define ORVANE_GU_DECLARE_REPLY_DECODER(...) \
    extern template orvane::remote::Envelope<__VA_ARGS__> orvane::remote::fromJson<orvane::remote::Envelope<__VA_ARGS__>>(const QString&);
ORVANE_GU_REPLY_WIRES(ORVANE_GU_DECLARE_REPLY_DECODER)
#undef ORVANE_GU_DECLARE_REPLY_DECODER
