#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <spdlog/common.h>

#include <ctime>
#include <memory>
#include <optional>
#include <vector>

namespace spdlog {
class logger;
}

namespace orvane::client {

// Feeds every Qt log message into the logger "main".
void qtMessageToLogger(QtMsgType type, const QMessageLogContext& context, const QString& message);

// The logging set-up of the program's entry: the two command-line options, the
// sinks (standard error, and a daily file when asked) and the logger "main".
class ClientLogging
{
public:
    struct Options
    {
        QString logFile;  // as typed
        QString logLevel; // lower-cased
    };

    // "--logfile <path>" and "--loglevel <word>", names compared case-insensitively,
    // found anywhere on the command line; a later occurrence replaces an earlier one.
    static Options scanOptions(const QStringList& arguments);

    // The sink level of a "--loglevel" word, or nothing for a word that names none.
    static std::optional<spdlog::level::level_enum> levelForWord(const QString& word);

    // "<path>_YYYY-MM-DD_HH-MM" for a file opened at the given local time.
    static std::string logFileName(const std::string& path, const std::tm& localTime);

    // Builds the sinks and the logger "main" and installs qtMessageToLogger.
    // Returns false when the log file could not be opened (the program goes on
    // with standard error alone, after logging "Cannot initialize file logging").
    static bool install(const Options& options);

    // The program is ending: flushes now, and from now on after every message, so that the last
    // lines reach the file even when the process dies on its way out.
    static void flushEveryMessage();

    // The logger "main", once installed.
    static std::shared_ptr<spdlog::logger> logger();
};

} // namespace orvane::client
