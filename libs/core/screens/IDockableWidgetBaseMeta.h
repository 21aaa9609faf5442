#pragma once

#include <QObject>

namespace orvane::common::details {

// Signal carrier of the plain family interface; the carriers of screen interfaces derive from it.
class IDockableWidgetBaseMeta : public QObject
{
    Q_OBJECT

public:
    explicit IDockableWidgetBaseMeta(QObject* parent = nullptr);
    ~IDockableWidgetBaseMeta() override;

signals:
    void initializationFinished();
    void closeMe();
};

} // namespace orvane::common::details
