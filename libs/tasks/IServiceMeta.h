#pragma once

#include <QObject>

namespace sqnd::common::details {

// Base of every service's signal carrier: the Qt object whose signals relay what a service
// reports to the screens.
class IServiceMeta : public QObject
{
    Q_OBJECT

public:
    explicit IServiceMeta(QObject* parent = nullptr);
    ~IServiceMeta() override;
};

} // namespace sqnd::common::details
