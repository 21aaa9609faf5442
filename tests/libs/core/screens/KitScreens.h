#pragma once

// Screens built from the kit alone, for the kit's own tests. Each records its steps in a shared
// list. KitAccessGroupsDialog is also the example screen of docs/architecture.md.

#include "libs/tasks/AsyncTask.h" // before the service headers: the task headers need this order
#include "libs/tasks/AsyncTaskService.h"

#include "libs/common/DataSet.h"
#include "libs/core/screens/DialogBase.h"
#include "libs/core/screens/DockableWidgetBase.h"
#include "libs/core/screens/TabBase.h"
#include "libs/core/screens/TabPageBase.h"
#include "libs/core/screens/WizardDialogBase.h"
#include "libs/core/screens/WizardHelper.h"
#include "libs/core/screens/WizardPageBase.h"
#include "libs/core/session/IAuthContext.h"
#include "libs/core/session/LockManager.h"
#include "libs/store/EntityManager.h"
#include "libs/services/IAccessControlAPIService.h"

#include <QDialogButtonBox>
#include <QStringList>
#include <QVBoxLayout>

#include <memory>

namespace kit_screens {

using Log = std::shared_ptr<QStringList>;
using DataSetPtr = std::shared_ptr<orvane::common::DataSet>;
using orvane::common::IAccessControlAPIService;

// The text a loaded data set is recorded by: its token without braces.
inline QString tokenOf(const DataSetPtr& dataSet)
{
    return dataSet ? dataSet->getToken().toString(QUuid::WithoutBraces) : QString();
}

// --- Example: a dialog that loads, locks and saves one data set ---------------------------------
class KitAccessGroupsDialog : public orvane::client::DialogBase
{
public:
    KitAccessGroupsDialog(std::shared_ptr<IAccessControlAPIService> service, Log log)
        : DialogBase({})
        , service(std::move(service))
        , log(std::move(log))
    {
        auto* box = new QVBoxLayout(this);
        buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        box->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &DialogBase::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &DialogBase::reject);
    }

    QDialogButtonBox* buttons = nullptr;
    QString applied;
    bool acceptingAnswer = true;
    bool inputValid = true;

protected:
    void addLocks() override
    {
        log->append(QStringLiteral("addLocks"));
        getLockManager()->addLock(orvane::common::LockableResource::entitySet(static_cast<orvane::db::EntityType>(1)),
                                  orvane::common::ResourceLockType::Write);
    }
    std::shared_ptr<sqnd::common::AsyncTask> loadData() override
    {
        log->append(QStringLiteral("loadData"));
        return continueLoad<DataSetPtr>(service->getDataForAccessGroupsPage(getAuthContext()->getCallerContext(), {}),
                                        [this](DataSetPtr dataSet) {
                                            applied = tokenOf(dataSet);
                                            log->append(QStringLiteral("applied ") + applied);
                                            getReferenceManager()->loadData(dataSet);
                                            getEntityManager()->copyData(getReferenceManager(), false);
                                        });
    }
    void initModels() override { log->append(QStringLiteral("initModels")); }
    void initUi() override { log->append(QStringLiteral("initUi")); }
    bool validateInput() override
    {
        log->append(QStringLiteral("validate"));
        return inputValid;
    }
    bool accepting() override
    {
        log->append(QStringLiteral("accepting"));
        return acceptingAnswer;
    }
    std::shared_ptr<sqnd::common::AsyncTask> persist() override
    {
        log->append(QStringLiteral("persist"));
        return service->saveDataForAccessGroupsPage(getEntityManager()->getDataSetForPersist(),
                                                    getAuthContext()->getCallerContext(), false, nullptr);
    }

private:
    std::shared_ptr<IAccessControlAPIService> service;
    Log log;
};

// --- A tab of the two-tab page ----------------------------------------------------------------
class KitTab : public orvane::client::TabBase
{
public:
    KitTab(orvane::common::ITabPageBase* page, std::shared_ptr<IAccessControlAPIService> service, Log log,
           QString name)
        : TabBase(page)
        , service(std::move(service))
        , log(std::move(log))
        , name(std::move(name))
    {
    }

    QString applied;

protected:
    std::shared_ptr<sqnd::common::AsyncTask> loadData() override
    {
        log->append(name + QStringLiteral(" loadData"));
        return continueLoad<DataSetPtr>(service->getDataForAccessGroupsPage(getAuthContext()->getCallerContext(), {}),
                                        [this](DataSetPtr dataSet) { applied = tokenOf(dataSet); });
    }
    void initModels() override { log->append(name + QStringLiteral(" initModels")); }
    void initUi() override { log->append(name + QStringLiteral(" initUi")); }

private:
    std::shared_ptr<IAccessControlAPIService> service;
    Log log;
    QString name;
};

// --- A page of two tabs -----------------------------------------------------------------------
class KitTabPage : public orvane::client::TabPageBase
{
public:
    KitTabPage(std::shared_ptr<sqnd::common::AsyncTaskService> tasks, std::shared_ptr<IAccessControlAPIService> service,
               Log log)
        : TabPageBase(nullptr, std::move(tasks), {})
        , service(std::move(service))
        , log(std::move(log))
    {
    }

    QString applied;
    int applyCount = 0;
    bool withTabs = true;
    KitTab* first = nullptr;
    KitTab* second = nullptr;

protected:
    std::shared_ptr<sqnd::common::AsyncTask> loadData() override
    {
        log->append(QStringLiteral("loadData"));
        // The load's number travels along, so that the server's answer names the load it belongs to.
        return continueLoad<DataSetPtr>(service->getDataForAccessGroupsPage(getAuthContext()->getCallerContext(),
                                                                            {currentLoadNumber()}),
                                        [this](DataSetPtr dataSet) {
                                            applied = tokenOf(dataSet);
                                            ++applyCount;
                                            log->append(QStringLiteral("applied ") + applied);
                                        });
    }
    void initModels() override { log->append(QStringLiteral("initModels")); }
    void initUi(const orvane::db::SavedPage&) override { log->append(QStringLiteral("initUi")); }
    void initToolBar() override { log->append(QStringLiteral("initToolBar")); }
    void createTabs(const orvane::db::SavedPage&) override
    {
        log->append(QStringLiteral("createTabs"));
        if (!withTabs)
            return;
        first = new KitTab(this, service, log, QStringLiteral("first"));
        second = new KitTab(this, service, log, QStringLiteral("second"));
        addTab(first, QStringLiteral("First"));
        addTab(second, QStringLiteral("Second"));
    }
    std::shared_ptr<sqnd::common::AsyncTask> persist() override
    {
        log->append(QStringLiteral("persist"));
        return service->saveDataForAccessGroupsPage(getEntityManager()->getDataSetForPersist(),
                                                    getAuthContext()->getCallerContext(), false, nullptr);
    }

private:
    std::shared_ptr<IAccessControlAPIService> service;
    Log log;
};

// --- A dockable widget ------------------------------------------------------------------------
class KitDockable : public orvane::client::DockableWidgetBase
{
public:
    KitDockable(std::shared_ptr<sqnd::common::AsyncTaskService> tasks, std::shared_ptr<IAccessControlAPIService> service,
                Log log)
        : DockableWidgetBase(nullptr)
        , tasks(std::move(tasks))
        , service(std::move(service))
        , log(std::move(log))
    {
    }

    std::shared_ptr<sqnd::common::AsyncTask> loadData() override
    {
        log->append(QStringLiteral("loadData"));
        return continueLoad<DataSetPtr>(service->getDataForAccessGroupsPage({}, {}), [this](DataSetPtr dataSet) {
            log->append(QStringLiteral("applied ") + tokenOf(dataSet));
        });
    }
    std::shared_ptr<sqnd::common::AsyncTask> reloadData() override { return loadData(); }

protected:
    void initModels() override { log->append(QStringLiteral("initModels")); }
    void initUi() override { log->append(QStringLiteral("initUi")); }

private:
    std::shared_ptr<sqnd::common::AsyncTaskService> tasks;
    std::shared_ptr<IAccessControlAPIService> service;
    Log log;
};

// --- A wizard: a dialog that holds the wizard widget with stages ------------------------------
class KitWizardPage : public orvane::client::WizardPageBase
{
public:
    KitWizardPage(orvane::client::WizardDialogBase* wizard, Log log, QString name)
        : WizardPageBase(nullptr, wizard, wizard->getHostValidationLabel(), {})
        , log(std::move(log))
        , name(std::move(name))
    {
    }

    bool valid = true;
    bool nextAllowed = true;

    void onPageEnter() override { log->append(name + QStringLiteral(" enter")); }
    void onPageLeave() override { log->append(name + QStringLiteral(" leave")); }
    bool preNextOperations() override
    {
        log->append(name + QStringLiteral(" preNext"));
        return nextAllowed;
    }
    void postNextOperations() override { log->append(name + QStringLiteral(" postNext")); }
    bool validateInput() override { return valid; }
    void onReadOnlyChanged(bool readOnly) override
    {
        log->append(name + (readOnly ? QStringLiteral(" readOnly") : QStringLiteral(" editable")));
    }

private:
    Log log;
    QString name;
};

class KitWizardDialog : public orvane::client::DialogBase
{
public:
    explicit KitWizardDialog(Log log)
        : DialogBase({})
        , log(std::move(log))
    {
        wizard = new orvane::client::WizardDialogBase(this);
        auto* box = new QVBoxLayout(this);
        box->addWidget(wizard);
        connect(wizard, &orvane::client::WizardDialogBase::accepted, this, &DialogBase::accept);
        connect(wizard, &orvane::client::WizardDialogBase::rejected, this, &DialogBase::reject);
    }

    orvane::client::WizardDialogBase* wizard = nullptr;
    std::shared_ptr<KitWizardPage> basics;
    std::shared_ptr<KitWizardPage> details;
    orvane::client::WizardDialogBase::StagePtr basicsStage;
    orvane::client::WizardDialogBase::StagePtr detailsStage;

protected:
    void initUi() override
    {
        log->append(QStringLiteral("initUi"));
        basics = std::make_shared<KitWizardPage>(wizard, log, QStringLiteral("basics"));
        details = std::make_shared<KitWizardPage>(wizard, log, QStringLiteral("details"));
        basicsStage = wizard->addStage(basics, orvane::client::WizardHelper::FirstPageButtonMask, QStringLiteral("Basics"));
        detailsStage =
            wizard->addStage(details, orvane::client::WizardHelper::InnerPageButtonMask, QStringLiteral("Details"));
    }
    std::shared_ptr<sqnd::common::AsyncTask> persist() override
    {
        log->append(QStringLiteral("persist"));
        return nullptr;
    }

private:
    Log log;
};

} // namespace kit_screens
