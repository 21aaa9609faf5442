#include "remote/groups/RemoteSettingsAPIService.h"

#include "remote/core/DispatchPush.h"
#include "remote/groups/SettingsAPIRequests.h"
#include "remote/groups/SettingsPushParams.h"
#include "remote/groups/SettingsReplyForms.h"

namespace orvane::remote {

RemoteSettingsAPIService::RemoteSettingsAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                                   std::shared_ptr<common::ServerControlService> serverControlService,
                                                   std::shared_ptr<SignalClient> signalClient)
    : RemoteServiceBase(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                        QStringLiteral("SettingsAPIService"))
{
}

RemoteSettingsAPIService::~RemoteSettingsAPIService() = default;

#define ORVANE_REMOTE_CLIENT RemoteSettingsAPIService
ORVANE_SETTINGS_API_METHODS(ORVANE_GS_DEFINE_RESULT_METHOD, ORVANE_GS_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

namespace {

using Carrier = common::details::ISettingsAPIServiceMeta;

// A signal without arguments: its message is still read whole, so a broken one emits nothing.
PushSignalRow plainSettingsSignal(const char* name, Carrier* carrier, void (Carrier::*signal)())
{
    return pushSignal<NoParams>(name, [carrier, signal](const NoParams&) { Q_EMIT(carrier->*signal)(); });
}

PushSignalRow percentSignal(const char* name, Carrier* carrier, void (Carrier::*signal)(int, float))
{
    return pushSignal<groups::AcuPercentParams>(name, [carrier, signal](const groups::AcuPercentParams& p) {
        Q_EMIT(carrier->*signal)(p.acuId, static_cast<float>(p.percent));
    });
}

PushSignalRow endedSignal(const char* name, Carrier* carrier, void (Carrier::*signal)(int, bool))
{
    return pushSignal<groups::AcuEndedParams>(
        name, [carrier, signal](const groups::AcuEndedParams& p) { Q_EMIT(carrier->*signal)(p.acuId, p.success); });
}

PushSignalRow acuSignal(const char* name, Carrier* carrier, void (Carrier::*signal)(int))
{
    return pushSignal<groups::AcuIdParams>(
        name, [carrier, signal](const groups::AcuIdParams& p) { Q_EMIT(carrier->*signal)(p.acuId); });
}

} // namespace

void RemoteSettingsAPIService::onSignalReceived(const QString& message)
{
    Carrier* carrier = meta();
    dispatchPushedSignal(*this, message, {
        pushSignal<groups::DiscoveryPercentParams>("discoveryPercentChanged",
                                                   [carrier](const groups::DiscoveryPercentParams& p) {
                                                       Q_EMIT carrier->discoveryPercentChanged(static_cast<float>(p.percent));
                                                   }),
        pushSignal<groups::AcuDiscoveredParams>(
            "acuDiscovered", [carrier](const groups::AcuDiscoveredParams& p) { Q_EMIT carrier->acuDiscovered(p.response); }),
        percentSignal("acuInitializationStatus", carrier, &Carrier::acuInitializationStatus),
        endedSignal("acuInitializationEnded", carrier, &Carrier::acuInitializationEnded),
        percentSignal("acuFirmwareUpgradeStatus", carrier, &Carrier::acuFirmwareUpgradeStatus),
        endedSignal("acuFirmwareUpgradeEnded", carrier, &Carrier::acuFirmwareUpgradeEnded),
        acuSignal("dateTimeSet", carrier, &Carrier::dateTimeSet),
        acuSignal("passwordSet", carrier, &Carrier::passwordSet),
        plainSettingsSignal("listeningSocketsChanged", carrier, &Carrier::listeningSocketsChanged),
        plainSettingsSignal("serverSocketErrorChanged", carrier, &Carrier::serverSocketErrorChanged),
        plainSettingsSignal("migrationFinished", carrier, &Carrier::migrationFinished),
    });
}

void RemoteSettingsAPIService::onCallbackInvoked(const QString& message)
{
    dispatchPushedCallback(*this, message, {
        pushCallback<bool>("bool"),
        pushCallback<common::FirmwareProgress>("QMap<int,QPair<common::FirmwareUpdateStatus,int>>"),
    });
}

} // namespace orvane::remote

#include "moc_RemoteSettingsAPIService.cpp"
