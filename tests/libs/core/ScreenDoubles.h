#pragma once

// Stand-ins for screens and services, built the way real screens are.

#include "libs/core/screens/DialogBase.h"
#include "libs/core/screens/DockableWidgetBase.h"
#include "libs/core/screens/IDialogBaseMeta.h"
#include "libs/core/screens/IDockableWidgetBaseMeta.h"
#include "libs/core/screens/ITabBaseMeta.h"
#include "libs/core/screens/ITypedDialogBase.h"
#include "libs/core/screens/ITypedDockableWidgetBase.h"
#include "libs/core/screens/ITypedTabBase.h"
#include "libs/core/screens/TabBase.h"
#include "libs/core/screens/TabPageBase.h"

#include <functional>
#include <memory>

namespace coretest {

// Services: instances count themselves so that tests see what was resolved and released.
struct LiveCount
{
    static int& remote()
    {
        static int count = 0;
        return count;
    }
    static int& local()
    {
        static int count = 0;
        return count;
    }
};

class IRemoteProbeService
{
public:
    virtual ~IRemoteProbeService() = default;
    virtual int origin() const = 0;
};

class RemoteProbeService : public IRemoteProbeService
{
public:
    RemoteProbeService() { ++LiveCount::remote(); }
    ~RemoteProbeService() override { --LiveCount::remote(); }
    int origin() const override { return 1; }
};

class ForeignRemoteProbeService : public IRemoteProbeService
{
public:
    int origin() const override { return 2; }
};

class ILocalProbeService
{
public:
    virtual ~ILocalProbeService() = default;
};

class LocalProbeService : public ILocalProbeService
{
public:
    LocalProbeService() { ++LiveCount::local(); }
    ~LocalProbeService() override { --LiveCount::local(); }
};

// Dialog with services and a parent among its arguments.
class IProbeDialog : public virtual orvane::common::IDialogBase
{
};
class IProbeDialogMeta : public orvane::common::details::IDialogBaseMeta
{
};

class ProbeDialog : public orvane::client::DialogBase,
                    public orvane::common::ITypedDialogBase<IProbeDialog, IProbeDialogMeta>
{
public:
    static int& constructed()
    {
        static int count = 0;
        return count;
    }

    ProbeDialog(std::shared_ptr<IRemoteProbeService> remote, std::shared_ptr<ILocalProbeService> local,
                QMap<QString, QVariant> pageArgs, QWidget* parent)
        : DialogBase(std::move(pageArgs), parent)
        , remote(std::move(remote))
        , local(std::move(local))
    {
        ++constructed();
    }

    std::shared_ptr<IRemoteProbeService> remote;
    std::shared_ptr<ILocalProbeService> local;
};

// Dialog without services, whose test decides what its load step does.
class IPlainDialog : public virtual orvane::common::IDialogBase
{
};
class IPlainDialogMeta : public orvane::common::details::IDialogBaseMeta
{
};

class PlainDialog : public orvane::client::DialogBase,
                    public orvane::common::ITypedDialogBase<IPlainDialog, IPlainDialogMeta>
{
public:
    explicit PlainDialog(QMap<QString, QVariant> pageArgs)
        : DialogBase(std::move(pageArgs))
    {
    }

    std::function<std::shared_ptr<sqnd::common::AsyncTask>()> loader;
    int uiBuilt = 0;

protected:
    std::shared_ptr<sqnd::common::AsyncTask> loadData() override { return loader ? loader() : nullptr; }
    void initUi() override { ++uiBuilt; }
};

// Tab with a flag among its arguments.
class IProbeTab : public virtual orvane::common::ITabBase
{
};
class IProbeTabMeta : public orvane::common::details::ITabBaseMeta
{
};

class ProbeTab : public orvane::client::TabBase, public orvane::common::ITypedTabBase<IProbeTab, IProbeTabMeta>
{
public:
    ProbeTab(std::shared_ptr<ILocalProbeService> local, orvane::common::ITabPageBase* page, bool flag)
        : TabBase(page)
        , local(std::move(local))
        , flag(flag)
    {
    }

    std::shared_ptr<ILocalProbeService> local;
    bool flag = false;
};

class ProbeTabPage : public orvane::client::TabPageBase
{
public:
    ProbeTabPage()
        : TabPageBase(nullptr, nullptr, {})
    {
    }
};

// Dockable widget with a map among its arguments.
class IProbeDockable : public virtual orvane::common::IDockableWidgetBase
{
};
class IProbeDockableMeta : public orvane::common::details::IDockableWidgetBaseMeta
{
};

class ProbeDockable : public orvane::client::DockableWidgetBase,
                      public orvane::common::ITypedDockableWidgetBase<IProbeDockable, IProbeDockableMeta>
{
public:
    ProbeDockable(sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* manager,
                  QMap<QString, QVariant> pageArgs)
        : DockableWidgetBase(manager)
        , manager(manager)
        , pageArgs(std::move(pageArgs))
    {
    }

    std::shared_ptr<sqnd::common::AsyncTask> loadData() override { return nullptr; }
    std::shared_ptr<sqnd::common::AsyncTask> reloadData() override { return nullptr; }

    sqnd::common::TaggedTaskManager<sqnd::common::WaitOnExitEnabled>* manager = nullptr;
    QMap<QString, QVariant> pageArgs;
};

} // namespace coretest
