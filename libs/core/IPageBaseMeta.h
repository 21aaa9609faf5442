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
};

} // namespace orvane::common::details
