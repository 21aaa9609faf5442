#pragma once

#include "serialization/records/DetailedActivitiesBase.h"

#include <QMetaType>

namespace orvane::common {

// A user's detailed activities of one day; its data travels through DetailedActivitiesBase's table.
struct DetailedActivities : public DetailedActivitiesBase
{
};

} // namespace orvane::common

Q_DECLARE_METATYPE(orvane::common::DetailedActivities)
