#pragma once

#include "libs/tasks/IServiceMeta.h"
#include "serialization/records/LoadedPluginCheck.h"

#include <QList>

namespace orvane::common::details {

// Signal carrier of the authentication service: relays what the server pushes about it.
class IAuthenticationServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IAuthenticationServiceMeta(QObject* parent = nullptr);
    ~IAuthenticationServiceMeta() override;

Q_SIGNALS:
    // The server's plug-ins changed: the client checks its own against them again.
    void loadedPluginsChanged(QList<orvane::common::LoadedPluginCheck> plugins);
};

} // namespace orvane::common::details
