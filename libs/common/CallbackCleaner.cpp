#include "libs/common/CallbackCleaner.h"

#include "libs/common/ICallback.h"

#include <QDebug>

#include <exception>

namespace orvane::common {

CallbackCleaner::CallbackCleaner(std::shared_ptr<ICallback> callback)
    : callback(std::move(callback))
{
}

CallbackCleaner::~CallbackCleaner()
{
    if (!callback)
        return;
    try {
        callback->doCleanup();
    } catch (const std::exception& e) {
        qWarning() << "Callback cleanup failed:" << e.what() << "- token:" << callback->getToken();
    }
}

} // namespace orvane::common
