#pragma once

#include "libs/entity/EntityClass.h"
#include "libs/entity/CameraAdministratorRelation.h"
#include "libs/entity/DoorCameraRelation.h"
#include "libs/entity/MapCameraRelation.h"
#include "libs/entity/SurveillanceProfileCameraRelation.h"
#include "libs/entity/VideoRecorderCameraRelation.h"
#include "libs/entity/WorktimeTerminalCameraRelation.h"

#define ORVANE_DB_ROW_Camera(FIELD, LINK)                                                                     \
    FIELD(QString, Name)                                                                                      \
    FIELD(QString, RtspUrl)                                                                                   \
    FIELD(QString, SubRtspUrl)                                                                                \
    FIELD(QString, IpAddress)                                                                                 \
    FIELD(int, Port)                                                                                          \
    FIELD(QString, Username)                                                                                  \
    FIELD(QString, Password)                                                                                  \
    FIELD(QString, Profile)                                                                                   \
    FIELD(QString, SubProfile)                                                                                \
    LINK(One, Map, Map, Map, MapCameraRelation, Second)                                                       \
    LINK(Many, Admins, Admin, Administrator, CameraAdministratorRelation, First)                              \
    LINK(Many, Doors, Door, Door, DoorCameraRelation, Second)                                                 \
    LINK(One, Recorder, Recorder, VideoRecorder, VideoRecorderCameraRelation, Second)                         \
    LINK(Many, WorktimeTerminals, WorktimeTerminal, WorktimeTerminal, WorktimeTerminalCameraRelation, Second) \
    LINK(Many, Profiles, Profile, SurveillanceProfile, SurveillanceProfileCameraRelation, Second)

namespace orvane::db {

ORVANE_DB_ENTITY(Camera, Entity, 117, ORVANE_DB_ROW_Camera, )

} // namespace orvane::db
