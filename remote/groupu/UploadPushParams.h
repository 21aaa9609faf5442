#pragma once

#include "libs/entity/EntityEnums.h"
#include "serialization/records/ACUUploadStatus.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// The "params" of the signals the upload service pushes while an upload runs. Each record starts
// zeroed, so a member the message leaves out keeps that value; unknown members are skipped.
namespace orvane::remote::groupu {

// "uploadQueued": {"uploadMethod": method, "acuIds": [ids]}.
struct UploadQueuedParams
{
    db::UploadLogMethod uploadMethod{};
    QList<int> acuIds;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, uploadMethod), ORVANE_FIELD(Archive, acuIds)});
    }
};

// "uploadStarted": {"uploadMethod": method, "uploadLogId": n}.
struct UploadStartedParams
{
    db::UploadLogMethod uploadMethod{};
    int uploadLogId = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, uploadMethod), ORVANE_FIELD(Archive, uploadLogId)});
    }
};

// "uploadFinished": {"uploadMethod": method, "uploadLogId": n, "hasFailure": b}.
struct UploadFinishedParams
{
    db::UploadLogMethod uploadMethod{};
    int uploadLogId = 0;
    bool hasFailure = false;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, uploadMethod), ORVANE_FIELD(Archive, uploadLogId),
                                          ORVANE_FIELD(Archive, hasFailure)});
    }
};

// "uploadProgress": {"acuId": n, "uploadTranId": n, "status": controller's upload state}.
struct UploadProgressParams
{
    int acuId = 0;
    int uploadTranId = 0;
    common::ACUUploadStatus status;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, acuId), ORVANE_FIELD(Archive, uploadTranId),
                                          ORVANE_FIELD(Archive, status)});
    }
};

// "uploadSuccess": {"acuId": n, "uploadTranId": n, "warnings": [texts]}.
struct UploadSuccessParams
{
    int acuId = 0;
    int uploadTranId = 0;
    QStringList warnings;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, acuId), ORVANE_FIELD(Archive, uploadTranId),
                                          ORVANE_FIELD(Archive, warnings)});
    }
};

// "uploadFailure": {"acuId": n, "uploadTranId": n, "msg": text, "warnings": [texts]}.
struct UploadFailureParams
{
    int acuId = 0;
    int uploadTranId = 0;
    QString msg;
    QStringList warnings;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, acuId), ORVANE_FIELD(Archive, uploadTranId),
                                          ORVANE_FIELD(Archive, msg), ORVANE_FIELD(Archive, warnings)});
    }
};

} // namespace orvane::remote::groupu
