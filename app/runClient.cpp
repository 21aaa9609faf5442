// Start-up and teardown of the whole program, shared by the entry point and the test driver.
#include "app/runClient.h"

#include "app/ClientLogging.h"
#include "app/ModuleProviderRegistration.h"
#include "app/OrvaneApplication.h"
#include "app/TerminationSignalNotifier.h"
#include "app/VideoLayer.h"
#include "libs/entity/ModelDescriptors.h"
#include "libs/injector/InjectorHelper.h"
#include "libs/injector/MainInjector.h"
#include "libs/injector/resolveService.h"
#include "remote/records/registerRemoteTypes.h"
#include "serialization/registry/TypeCatalogue.h"

#include <QStringList>
#include <QtWebEngine/qtwebengineglobal.h>

#include <exception>
#include <iostream>

namespace orvane::client {

int runClient(int argc, char** argv, const std::function<void(OrvaneApplication&)>& beforeEventLoop)
{
    // A request to end the program may come at any moment of the start-up; caught from the first
    // line, it waits until the lifecycle can take it.
    TerminationSignalNotifier::catchSignals();
    registerRemoteModuleProviders();
    registerClientModuleProvider();

    VideoLayer::initialize(argc > 0 ? QString::fromLocal8Bit(argv[0]) : QString());

    {
        const std::shared_ptr<InjectorHelper> helper = InjectorHelper::getInstance({});
        (void)resolveService<orvane::common::svctag::MainInjector>(helper);
    }

    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    const ClientLogging::Options logOptions = ClientLogging::scanOptions(arguments);
    ClientLogging::install(logOptions);

    // The entity classes are filed before the first entity is used, and every data-transfer type
    // and enumeration is registered before the first value travels.
    orvane::db::ModelDescriptors::staticInit();
    orvane::serialization::registerSerializationTypes();
    orvane::remote::registerRemoteTypes();

    // Qt WebEngine must be set up before the application object exists (it shares the GL
    // context with the widgets); set up later, it only warns and may fail.
    QtWebEngine::initialize();

    int exitCode = 0;
    {
        OrvaneApplication application(argc, argv);
        if (application.isStartAllowed()) {
            if (beforeEventLoop)
                beforeEventLoop(application);
            try {
                exitCode = QApplication::exec();
            } catch (const std::exception& e) {
                std::cerr << e.what() << std::endl;
                exitCode = -1;
            }
        }
        ClientLogging::flushEveryMessage();
        InjectorHelper::resetInstance();
        VideoLayer::deinitialize();
    }
    TerminationSignalNotifier::releaseSignals();
    return exitCode;
}

} // namespace orvane::client
