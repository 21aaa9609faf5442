#pragma once

#include "libs/tasks/IServiceMeta.h"

namespace orvane::client::core::details {

// Signal carrier of the service.
class IStylesheetLoaderMeta : public sqnd::common::details::IServiceMeta
{
    Q_OBJECT

public:
    explicit IStylesheetLoaderMeta(QObject* parent = nullptr);
    ~IStylesheetLoaderMeta() override;

signals:
    void globalRefreshStart();
    void globalRefreshEnd();
};

} // namespace orvane::client::core::details
