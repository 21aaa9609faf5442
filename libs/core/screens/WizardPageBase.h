#pragma once

#include "libs/core/screens/UIComponentBase.h"
#include "libs/tasks/TaskManager.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>

namespace orvane::client {

// One stage of a wizard dialog, with its own label and argument map.
class WizardPageBase : public QWidget,
                       public UIComponentBase,
                       public sqnd::common::TaskManager<sqnd::common::WaitOnExitEnabledChild>
{
    Q_OBJECT

public:
    WizardPageBase(std::shared_ptr<sqnd::common::AsyncTaskService> taskService, QWidget* parent, QString label,
                   QMap<QString, QVariant> pageArgs);
    ~WizardPageBase() override;

    std::type_index interfaceType() const override;

    const QString& getLabel() const { return label; }
    const QMap<QString, QVariant>& getPageArgs() const { return pageArgs; }

private:
    QString label;
    QMap<QString, QVariant> pageArgs;
};

} // namespace orvane::client
