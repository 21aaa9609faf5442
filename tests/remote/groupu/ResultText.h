#pragma once

#include "libs/services/UsersServiceTypes.h"
#include "tests/remote/groupu/GroupUFixture.h"

#include <QByteArray>
#include <QByteArrayList>

// The text by which the tests compare the results of the users, upload and upload-file methods.
namespace groupu_test {

namespace common = orvane::common;
namespace db = orvane::db;

// How a result is shown: its shared written form, or for the forms read by this group's own
// readers the members that tell them apart.
template<class T>
QByteArray describe(const T& value)
{
    return written(value);
}
inline QByteArray describe(const common::UserList& users)
{
    QByteArrayList parts;
    for (const auto& user : users)
        parts << (user ? QByteArray::number(user->getId()) : QByteArray("null"));
    return "users:" + parts.join(',');
}
inline QByteArray describe(const common::UploadButtonInfo& info)
{
    return QByteArray(info.changesWaiting_ ? "waiting" : "idle") + "/" + info.schedule_.toString(Qt::ISODate).toUtf8()
           + "/" + (info.inProgress_ ? "running" : "stopped");
}
inline QByteArray describe(const common::PendingChangeDataMap& map)
{
    QByteArrayList parts;
    for (auto it = map.begin(); it != map.end(); ++it)
        for (auto type = it.value().begin(); type != it.value().end(); ++type)
            for (auto key = type.value().begin(); key != type.value().end(); ++key)
                for (const common::PendingChange& change : key.value())
                    parts << QByteArray::number(it.key()->getId()) + ":" + db::toString(type.key()).toUtf8() + ":"
                                 + key.key().toUtf8() + ":" + QByteArray::number(static_cast<int>(change.first)) + "/"
                                 + QByteArray::number(static_cast<int>(change.second));
    return parts.join(',');
}
inline QByteArray describe(const common::PendingChangeCache& map)
{
    QByteArrayList parts;
    for (auto it = map.begin(); it != map.end(); ++it)
        for (auto related = it.value().begin(); related != it.value().end(); ++related)
            for (auto id = related.value().begin(); id != related.value().end(); ++id) {
                QList<int> changeIds;
                for (const auto& change : id.value())
                    changeIds << change->getId();
                std::sort(changeIds.begin(), changeIds.end());
                QByteArrayList ids;
                for (int changeId : changeIds)
                    ids << QByteArray::number(changeId);
                parts << it.key().toUtf8() + ":" + QByteArray::number(static_cast<int>(related.key())) + ":"
                             + QByteArray::number(id.key()) + ":" + ids.join('+');
            }
    return parts.join(',');
}

} // namespace groupu_test
