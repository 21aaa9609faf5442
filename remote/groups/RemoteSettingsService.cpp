#include "remote/groups/RemoteSettingsService.h"

#include "libs/common/APIException.h"
#include "remote/core/DispatchPush.h"
#include "remote/groups/SettingsPushParams.h"
#include "remote/groups/SettingsReplyForms.h"
#include "remote/groups/SettingsRequests.h"

namespace orvane::remote {

RemoteSettingsService::RemoteSettingsService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                             std::shared_ptr<common::ServerControlService> serverControlService,
                                             std::shared_ptr<SignalClient> signalClient)
    : RemoteServiceBase(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                        QStringLiteral("SettingsService"))
{
}

RemoteSettingsService::~RemoteSettingsService() = default;

#define ORVANE_REMOTE_CLIENT RemoteSettingsService
ORVANE_SETTINGS_METHODS(ORVANE_GS_DEFINE_RESULT_METHOD, ORVANE_GS_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

namespace {

[[noreturn]] void refuseLocalOperation()
{
    throw common::APIException(common::APIException::NotSupported, QString());
}

} // namespace

QVariant RemoteSettingsService::cachedValue(db::SettingsDataKey) const
{
    refuseLocalOperation();
}

common::SettingsValues RemoteSettingsService::cachedValues(const common::SettingsKeys&) const
{
    refuseLocalOperation();
}

void RemoteSettingsService::cacheValues(const common::SettingsValues&)
{
    refuseLocalOperation();
}

void RemoteSettingsService::clearCachedValues()
{
    refuseLocalOperation();
}

void RemoteSettingsService::onSignalReceived(const QString& message)
{
    common::details::ISettingsServiceMeta* carrier = meta();
    dispatchPushedSignal(*this, message, {
        pushSignal<groups::ValueChangedParams>("valueChanged", [carrier](const groups::ValueChangedParams& p) {
            Q_EMIT carrier->valueChanged(p.key, p.value);
        }),
    });
}

void RemoteSettingsService::onCallbackInvoked(const QString& message)
{
    dispatchPushedCallback(*this, message, {
        pushCallback<common::AdminPreferenceData>("common::ISettingsService::AdminPreferenceData"),
        pushCallbackReadAs<common::FiltersWithType, groups::FiltersWithTypeMessage>(
            "common::ISettingsService::FiltersWithType"),
    });
}

} // namespace orvane::remote

#include "moc_RemoteSettingsService.cpp"
