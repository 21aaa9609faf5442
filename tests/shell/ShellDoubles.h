#pragma once

// Stand-ins for the session services of the main window and for pages, header-only so that the
// screenshot tool can build a window with them too.

#include "libs/services/IAdditionalAPIService.h"
#include "libs/core/session/IAdminPreferenceCache.h"
#include "libs/core/session/IAlertsManager.h"
#include "libs/core/session/IAuthContext.h"
#include "libs/core/session/IClientHookRegistry.h"
#include "libs/services/IMonitorAPIService.h"
#include "libs/core/screens/IPageBaseMeta.h"
#include "libs/services/ISettingsAPIService.h"
#include "libs/core/session/IStylesheetLoader.h"
#include "libs/core/session/ITaskRegistry.h"
#include "libs/core/screens/ITypedPageBase.h"
#include "libs/services/IUploadAPIService.h"
#include "libs/core/screens/PageBase.h"
#include "libs/core/factory/UIFactory.h"
#include "libs/core/factory/normalizedTypeName.h"
#include "libs/tasks/AsyncFunction.h"
#include "libs/tasks/AsyncTaskService.h"

#include <QLabel>
#include <QSet>
#include <QVBoxLayout>

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <memory>
#include <typeindex>

namespace shelldoubles {

using orvane::common::Privilege;

class FakeAuthContext : public orvane::client::core::IAuthContext
{
public:
    bool grantsAll = true;
    QSet<QString> granted; // privilege names granted at every level when grantsAll is false
    int companyId = -1;
    bool managerCompany = true;
    bool sessionMayEnd = true;

    void grant(std::type_index page) { granted.insert(Privilege(page).getName()); }

    bool known = true;

    bool hasPrivilege(const Privilege& privilege, int) const override
    {
        return known && (grantsAll || granted.contains(privilege.getName()));
    }
    bool privilegesKnown() const override { return known; }
    int getCompanyId() const override { return companyId; }
    bool isManagerCompany() const override { return managerCompany; }
    bool canEndSession() override { return sessionMayEnd; }
    orvane::common::CallerContext getCallerContext() const override { return {companyId}; }
    QString getUserName() const override { return QStringLiteral("admin"); }
    void setLoginData(QString, QString, int, QString, QString, QString, QString, int company, QString) override
    {
        companyId = company;
    }
};

class FakeAdminPreferences : public orvane::client::core::IAdminPreferenceCache
{
public:
    QString displayName = QStringLiteral("Ada Operator");
    QString email = QStringLiteral("ada@example.org");
    bool helpState = true;
    bool adminDataKnown = true;
    QMap<QString, QString> hiddenInfoBars;

    QString getDisplayName() const override { return displayName; }
    QString getEmail() const override { return email; }
    bool getHelpState() const override { return helpState; }
    void setHelpState(bool state) override { helpState = state; }
    QMap<QString, QString> getStoredMap(int kind) const override
    {
        return kind == HiddenInfoBars ? hiddenInfoBars : QMap<QString, QString>();
    }
    void setStoredMap(int kind, QMap<QString, QString> values) override
    {
        if (kind == HiddenInfoBars)
            hiddenInfoBars = values;
    }
    bool isAdminDataKnown() const override { return adminDataKnown; }
    QString language = QStringLiteral("English");
    QString getFullName() const override { return displayName; }
    void setFullName(QString name) override { displayName = name; }
    void setEmail(QString address) override { email = address; }
    QString getLanguage() const override { return language; }
    void setLanguage(QString name) override { language = name; }
};

class FakeAlertsManager : public orvane::client::core::IAlertsManager
{
public:
    int active = 0;
    int started = 0;
    int stopped = 0;
    int sessionsEnded = 0;
    void start() override { ++started; }
    void stop() override { ++stopped; }
    void endSession() override { ++sessionsEnded; }
    int getActiveAlertCount() const override { return active; }
};

class FakeTaskRegistry : public orvane::client::core::ITaskRegistry
{
public:
    int running = 0;
    int started = 0;
    void start() override { ++started; }
    int getRunningTaskCount() const override { return running; }
    // The shell only counts tasks.
    std::shared_ptr<orvane::client::core::TaskEntry>
    registerTask(std::shared_ptr<sqnd::common::AsyncTask>, const QString&, const QString&, const QString&,
                 const QString&, const QList<std::shared_ptr<orvane::client::core::TaskAction>>&, bool, bool,
                 std::optional<int>) override
    {
        throw std::logic_error("FakeTaskRegistry::registerTask is not used by the shell");
    }
    QMap<QUuid, std::shared_ptr<orvane::client::core::TaskEntry>> getTasks() const override { return {}; }
};

class FakeClientHookRegistry : public orvane::client::core::IClientHookRegistry
{
public:
    orvane::client::core::IMainWindow* readyWindow = nullptr;
    void mainWindowReady(orvane::client::core::IMainWindow* window) override { readyWindow = window; }
};

class FakeStylesheetLoader : public orvane::client::core::IStylesheetLoader
{
};

// The main window only holds the service: no method of it is called.
#define ORVANE_SHELL_UNUSED_RESULT_METHOD(ResultType, method, WireRow, ...)                                        \
    std::shared_ptr<sqnd::common::AsyncFunction<ResultType>> method(ORVANE_ROWS_TYPES(__VA_ARGS__)) override       \
    {                                                                                                              \
        return nullptr;                                                                                            \
    }
#define ORVANE_SHELL_UNUSED_VOID_METHOD(method, WireRow, ...)                                                     \
    std::shared_ptr<sqnd::common::AsyncTask> method(ORVANE_ROWS_TYPES(__VA_ARGS__)) override                       \
    {                                                                                                              \
        return nullptr;                                                                                            \
    }

class FakeMonitorService : public orvane::common::IMonitorAPIService
{
public:
    ORVANE_MONITOR_METHODS(ORVANE_SHELL_UNUSED_RESULT_METHOD, ORVANE_SHELL_UNUSED_VOID_METHOD)
};

class FakeAdditionalService : public orvane::common::IAdditionalAPIService
{
public:
    ORVANE_ADDITIONAL_METHODS(ORVANE_SHELL_UNUSED_RESULT_METHOD, ORVANE_SHELL_UNUSED_VOID_METHOD)
};

// Remote answers are tasks of the process's task service that deliver a set value.
// While closed, the stand-in services' answers wait on their worker: a query still under way.
class AnswerGate
{
public:
    void close()
    {
        std::lock_guard<std::mutex> lock(mutex);
        closed = true;
    }
    void open()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            closed = false;
        }
        opened.notify_all();
    }
    void pass()
    {
        std::unique_lock<std::mutex> lock(mutex);
        opened.wait(lock, [this] { return !closed; });
    }

private:
    std::mutex mutex;
    std::condition_variable opened;
    bool closed = false;
};

class UnusedSettingsService : public orvane::common::ISettingsAPIService
{
public:
    ORVANE_SETTINGS_API_METHODS(ORVANE_SHELL_UNUSED_RESULT_METHOD, ORVANE_SHELL_UNUSED_VOID_METHOD)
};

// Answers the server-socket check with the ports it is given, once the gate lets it through.
class FakeSettingsService : public UnusedSettingsService
{
public:
    explicit FakeSettingsService(std::shared_ptr<sqnd::common::AsyncTaskService> service)
        : service(std::move(service))
    {
    }
    QList<quint16> closedPorts;
    std::shared_ptr<AnswerGate> gate = std::make_shared<AnswerGate>();

    std::shared_ptr<sqnd::common::AsyncFunction<QList<quint16>>> isServerSocketListening() override
    {
        const QList<quint16> ports = closedPorts;
        auto task = std::make_shared<sqnd::common::AsyncFunction<QList<quint16>>>(
            service, [ports, gate = gate](std::shared_ptr<sqnd::common::AsyncTask> self) {
                gate->pass();
                std::static_pointer_cast<sqnd::common::AsyncFunction<QList<quint16>>>(self)->setResult(ports);
                return true;
            });
        return task;
    }

private:
    std::shared_ptr<sqnd::common::AsyncTaskService> service;
};

class UnusedUploadService : public orvane::common::IUploadAPIService
{
public:
    ORVANE_UPLOAD_METHODS(ORVANE_SHELL_UNUSED_RESULT_METHOD, ORVANE_SHELL_UNUSED_VOID_METHOD)
};

class FakeUploadService : public UnusedUploadService
{
public:
    explicit FakeUploadService(std::shared_ptr<sqnd::common::AsyncTaskService> service)
        : service(std::move(service))
    {
    }
    int queries = 0;
    int uploads = 0;
    std::shared_ptr<AnswerGate> gate = std::make_shared<AnswerGate>();
    std::exception_ptr uploadRefusal; // what a requested upload fails with, if anything

    std::shared_ptr<sqnd::common::AsyncFunction<orvane::common::UploadButtonInfo>> getDataForUploadButton() override
    {
        ++queries;
        return std::make_shared<sqnd::common::AsyncFunction<orvane::common::UploadButtonInfo>>(
            service, [gate = gate](std::shared_ptr<sqnd::common::AsyncTask> self) {
                gate->pass();
                std::static_pointer_cast<sqnd::common::AsyncFunction<orvane::common::UploadButtonInfo>>(self)->setResult(
                    orvane::common::UploadButtonInfo{true, QDateTime(), false});
                return true;
            });
    }
    std::shared_ptr<sqnd::common::AsyncTask> initUpload(QList<int>, orvane::common::CallerContext,
                                                        orvane::common::QueuedUploadCallback) override
    {
        ++uploads;
        return std::make_shared<sqnd::common::AsyncTask>(
            service, [gate = gate, refusal = uploadRefusal](std::shared_ptr<sqnd::common::AsyncTask>) {
                gate->pass();
                if (refusal)
                    std::rethrow_exception(refusal);
                return true;
            });
    }

private:
    std::shared_ptr<sqnd::common::AsyncTaskService> service;
};

// A page of interface I that shows its name and can pretend to run a task or refuse to be left.
template <typename I>
class TestPage : public orvane::client::PageBase, public orvane::common::ITypedPageBase<I, typename I::Meta>
{
public:
    static inline int alive = 0;
    bool pending = false;
    bool mayLeave = true;

    explicit TestPage(const QString& caption)
        : orvane::client::PageBase(nullptr, nullptr, {})
    {
        ++alive;
        setInitialized(true);
        auto* layout = new QVBoxLayout(this);
        auto* label = new QLabel(caption, this);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("font-size: 24px; color: #5a6b7b;"));
        layout->addWidget(label);
    }
    ~TestPage() override { --alive; }

    bool getHasPendingManagedTask() const override { return pending; }
    bool canLeavePage() override { return mayLeave; }
    void finishTask()
    {
        pending = false;
        emit static_cast<orvane::common::details::IPageBaseMeta*>(this->carrierObject())->hasPendingManagedTaskUpdated(false);
    }
};

// Binds a factory of TestPage<I> for each given interface; the last page built is kept.
template <typename... I>
void bindTestPages()
{
    (void)std::initializer_list<int>{
        (orvane::client::UIFactory::pageBindings[std::type_index(typeid(I))] =
             [](const sqnd::any&) -> orvane::common::IPageBase* {
                 return new TestPage<I>(
                     QString::fromStdString(orvane::client::core::normalizedTypeName(typeid(I))).section(QStringLiteral("::"), -1));
             },
         0)...};
}

} // namespace shelldoubles
