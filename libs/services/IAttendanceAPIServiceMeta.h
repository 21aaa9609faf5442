#pragma once

#include "libs/tasks/IServiceMeta.h"

namespace orvane::common::details {

// Signal carrier of the attendance service: relays what the server pushes about it.
class IAttendanceAPIServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IAttendanceAPIServiceMeta(QObject* parent = nullptr);
    ~IAttendanceAPIServiceMeta() override;

Q_SIGNALS:
    // Another client saved a worktime-profile assignment: open assignment views reload.
    void assignWorktimeProfileDialogSaved();
    // Progress of a running export, in percent.
    void exportProgress(int progressPercentage);
};

} // namespace orvane::common::details
