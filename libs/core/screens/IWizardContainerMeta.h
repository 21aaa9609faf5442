#pragma once

#include <QObject>

namespace orvane::client::details {

// Signal carrier of a wizard container.
class IWizardContainerMeta : public QObject
{
    Q_OBJECT

public:
    explicit IWizardContainerMeta(QObject* parent = nullptr);
    ~IWizardContainerMeta() override;

signals:
    // The stages, their names or the current one changed; headers draw themselves again.
    void stagesUpdated();
};

} // namespace orvane::client::details
