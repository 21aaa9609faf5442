#include "libs/common/registerMetaTypes.h"

#include "libs/common/DatabaseNode.h"

#include <QMetaType>

namespace orvane::common {

void registerMetaTypes()
{
    qRegisterMetaType<DatabaseNode>("orvane::common::DatabaseNode");
    qRegisterMetaType<DatabaseNode>("common::DatabaseNode");
}

} // namespace orvane::common
