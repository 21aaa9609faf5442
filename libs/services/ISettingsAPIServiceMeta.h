#pragma once

#include "libs/tasks/IServiceMeta.h"
#include "libs/services/ACUDiscoveryResponse.h"

namespace orvane::common::details {

// Signal carrier of the settings API service: relays what the server pushes about controller
// discovery, initialization and firmware upgrades, device commands, its listening sockets and the
// migration to company management.
class ISettingsAPIServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit ISettingsAPIServiceMeta(QObject* parent = nullptr);
    ~ISettingsAPIServiceMeta() override;

Q_SIGNALS:
    void discoveryPercentChanged(float percent);
    void acuDiscovered(orvane::common::ACUDiscoveryResponse response);
    void acuInitializationStatus(int acuId, float percent);
    void acuInitializationEnded(int acuId, bool success);
    void acuFirmwareUpgradeStatus(int acuId, float percent);
    void acuFirmwareUpgradeEnded(int acuId, bool success);
    void dateTimeSet(int acuId);
    void passwordSet(int acuId);
    void listeningSocketsChanged();
    void serverSocketErrorChanged();
    void migrationFinished();
};

} // namespace orvane::common::details
