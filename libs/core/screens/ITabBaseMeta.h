#pragma once

#include <QObject>

namespace orvane::common::details {

// Signal carrier of the plain family interface; the carriers of screen interfaces derive from it.
class ITabBaseMeta : public QObject
{
    Q_OBJECT

public:
    explicit ITabBaseMeta(QObject* parent = nullptr);
    ~ITabBaseMeta() override;

signals:
    void initializationFinished();
};

} // namespace orvane::common::details
