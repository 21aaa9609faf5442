#include "libs/tasks/QObjectDeleter.h"

#include <QObject>

namespace sqnd::common {

void QObjectDeleter::operator()(QObject* object) const
{
    if (object && !object->parent())
        object->deleteLater();
}

} // namespace sqnd::common
