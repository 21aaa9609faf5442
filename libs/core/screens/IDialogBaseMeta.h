#pragma once

#include <QObject>

namespace orvane::common::details {

// Signal carrier of the plain family interface; the carriers of screen interfaces derive from it.
class IDialogBaseMeta : public QObject
{
    Q_OBJECT

public:
    explicit IDialogBaseMeta(QObject* parent = nullptr);
    ~IDialogBaseMeta() override;

signals:
    void initializationFinished();
};

} // namespace orvane::common::details
