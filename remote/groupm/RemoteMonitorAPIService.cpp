#include "remote/groupm/RemoteMonitorAPIService.h"

#include "remote/core/DispatchPush.h"
#include "remote/groupm/MonitorCallDefinitions.h"
#include "remote/groupm/MonitorPushParams.h"
#include "remote/groupm/MonitorRequests.h"

namespace orvane::remote {

RemoteMonitorAPIService::RemoteMonitorAPIService(std::shared_ptr<sqnd::common::AsyncTaskService> taskService,
                                                 std::shared_ptr<common::ServerControlService> serverControlService,
                                                 std::shared_ptr<SignalClient> signalClient)
    : RemoteServiceBase(std::move(taskService), std::move(serverControlService), std::move(signalClient),
                        QStringLiteral("MonitorAPIService"))
{
}

RemoteMonitorAPIService::~RemoteMonitorAPIService() = default;

#define ORVANE_REMOTE_CLIENT RemoteMonitorAPIService
ORVANE_MONITOR_METHODS(ORVANE_GM_DEFINE_RESULT_METHOD, ORVANE_DEFINE_VOID_METHOD)
#undef ORVANE_REMOTE_CLIENT

namespace {

using Carrier = common::details::IMonitorAPIServiceMeta;

// A signal without arguments: its message is still read whole, so a broken one emits nothing.
PushSignalRow plainMonitorSignal(const char* name, Carrier* carrier, void (Carrier::*signal)())
{
    return pushSignal<NoParams>(name, [carrier, signal](const NoParams&) { Q_EMIT(carrier->*signal)(); });
}

} // namespace

void RemoteMonitorAPIService::onSignalReceived(const QString& message)
{
    Carrier* carrier = meta();
    dispatchPushedSignal(*this, message, {
        pushSignal<groupm::EventsReceivedParams>("eventsReceived", [carrier](const groupm::EventsReceivedParams& p) {
            Q_EMIT carrier->eventsReceived(p.pushedEventIds, p.polledEventIds, p.mayHaveAlerts);
        }),
        pushSignal<groupm::CollectingEventsChangedParams>(
            "collectingEventsChanged",
            [carrier](const groupm::CollectingEventsChangedParams& p) { Q_EMIT carrier->collectingEventsChanged(p.total, p.received); }),
        plainMonitorSignal("uploadDashboardWidgetDataChanged", carrier, &Carrier::uploadDashboardWidgetDataChanged),
        plainMonitorSignal("peopleInsideDashboardWidgetDataChanged", carrier,
                           &Carrier::peopleInsideDashboardWidgetDataChanged),
        plainMonitorSignal("peopleOutsideDashboardWidgetDataChanged", carrier,
                           &Carrier::peopleOutsideDashboardWidgetDataChanged),
        plainMonitorSignal("lastUploadDashboardWidgetDataChanged", carrier,
                           &Carrier::lastUploadDashboardWidgetDataChanged),
        plainMonitorSignal("dashboardNotificationsChanged", carrier, &Carrier::dashboardNotificationsChanged),
        plainMonitorSignal("hasPendingChangesUpdated", carrier, &Carrier::hasPendingChangesUpdated),
        plainMonitorSignal("immediateUploadFailed", carrier, &Carrier::immediateUploadFailed),
        plainMonitorSignal("repositoryDataChanged", carrier, &Carrier::repositoryDataChanged),
        plainMonitorSignal("disastersChanged", carrier, &Carrier::disastersChanged),
    });
}

void RemoteMonitorAPIService::onCallbackInvoked(const QString& message)
{
    dispatchPushedCallback(*this, message, {
        pushCallback<common::UploadRequestResult>("common::UploadRequestResult"),
        pushCallback<std::experimental::optional<common::LPRResult>>("sqnd::optional<common::LPRResult>"),
    });
}

} // namespace orvane::remote

#include "moc_RemoteMonitorAPIService.cpp"
