#include "app/AppResources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void orvaneAppResourcesInit()
{
    Q_INIT_RESOURCE(app);
    Q_INIT_RESOURCE(translations);
}

namespace orvane::client {

void AppResources::initialize()
{
    static const bool done = (orvaneAppResourcesInit(), true);
    (void)done;
}

} // namespace orvane::client
