#pragma once

#include "libs/entity/EntityClass.h"

#define ORVANE_DB_ROW_VideoRecorder(FIELD, LINK) \
    FIELD(QString, Name)                         \
    FIELD(int, RecorderType)                     \
    FIELD(QString, IpAddress)                    \
    FIELD(int, Port)                             \
    FIELD(QString, Username)                     \
    FIELD(int, ChannelCount)

namespace orvane::db {

ORVANE_DB_ENTITY(VideoRecorder, Entity, 142, ORVANE_DB_ROW_VideoRecorder, )

} // namespace orvane::db
