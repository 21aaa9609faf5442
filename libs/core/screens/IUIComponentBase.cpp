#include "libs/core/screens/IUIComponentBase.h"

#include <QObject>

namespace orvane::common {

IUIComponentBase::~IUIComponentBase()
{
    delete carrier;
}

void IUIComponentBase::replaceCarrier(QObject* newCarrier)
{
    if (newCarrier == carrier)
        return;
    QObject* old = carrier;
    carrier = newCarrier;
    delete old;
}

} // namespace orvane::common
