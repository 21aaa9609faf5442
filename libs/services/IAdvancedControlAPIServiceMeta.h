#pragma once

#include "libs/tasks/IServiceMeta.h"

#include <QSet>

namespace orvane::common::details {

// Signal carrier of the advanced-control service: relays what the server pushes about it.
class IAdvancedControlAPIServiceMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IAdvancedControlAPIServiceMeta(QObject* parent = nullptr);
    ~IAdvancedControlAPIServiceMeta() override;

Q_SIGNALS:
    // Patrol traversals changed on the server: open patrol views refresh these ids.
    void traversalsUpdated(QSet<int> traversalIds);
};

} // namespace orvane::common::details
