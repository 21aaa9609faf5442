#pragma once

#include <QString>
#include <QStringList>

class QSettings;

namespace orvane::client {

// The application's own command-line options (the logging options are the entry's).
class ApplicationOptions
{
public:
    QString autoLoginUserName;
    QString autoLoginPassword;
    QString autoLoginConnection;
    bool threadWatcher = false;
    // "--password" was given: the caller wipes it from the process arguments.
    bool passwordGiven = false;

    // "--multipleinstances" anywhere, the program path included.
    static bool hasMultipleInstances(const QStringList& arguments);

    // From the second argument on, each argument is looked at with the one before it; names are
    // compared lower-cased, values kept as typed; a later occurrence wins. "--lastuser" takes the
    // stored "lastLoggedInAdmin" when the store has one.
    static ApplicationOptions scan(const QStringList& arguments, const QSettings& settings);

    // Overwrites the value of every "--password" in the argument vector, so other users cannot
    // read it from the process list.
    static void wipePasswordArguments(int argc, char** argv);
};

} // namespace orvane::client
