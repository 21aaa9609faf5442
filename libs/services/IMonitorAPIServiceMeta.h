#pragma once

#include "libs/tasks/IServiceMeta.h"

#include <QList>

namespace orvane::common::details {

// Signal carrier of the monitor service: relays what the server pushes about events, uploads, the
// dashboard and disasters.
class IMonitorAPIServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IMonitorAPIServiceMeta(QObject* parent = nullptr);
    ~IMonitorAPIServiceMeta() override;

Q_SIGNALS:
    // New events: those pushed by the controllers and those the server polled, and whether any of
    // them may be an alert.
    void eventsReceived(QList<int> pushedEventIds, QList<int> polledEventIds, bool mayHaveAlerts);
    // Progress of collecting events from the controllers.
    void collectingEventsChanged(int total, int received);
    void uploadDashboardWidgetDataChanged();
    void peopleInsideDashboardWidgetDataChanged();
    void peopleOutsideDashboardWidgetDataChanged();
    void lastUploadDashboardWidgetDataChanged();
    void dashboardNotificationsChanged();
    void hasPendingChangesUpdated();
    void immediateUploadFailed();
    void repositoryDataChanged();
    void disastersChanged();
};

} // namespace orvane::common::details
