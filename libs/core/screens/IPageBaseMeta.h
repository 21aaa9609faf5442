#pragma once

#include <QObject>

namespace orvane::common::details {

// Signal carrier of the plain family interface; the carriers of screen interfaces derive from it.
class IPageBaseMeta : public QObject
{
    Q_OBJECT

public:
    explicit IPageBaseMeta(QObject* parent = nullptr);
    ~IPageBaseMeta() override;

signals:
    void initializationFinished();
    // Whether the page still runs a task it waits for before it can be left.
    void hasPendingManagedTaskUpdated(bool hasTask);
};

} // namespace orvane::common::details
