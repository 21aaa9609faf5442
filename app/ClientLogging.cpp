#include "app/ClientLogging.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

#include <fmt/format.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/daily_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <array>
#include <mutex>
#include <stdexcept>

namespace orvane::client {

namespace {

// The daily file sink names each file after the moment it opens.
struct ClientLogFileNameCalculator
{
    static spdlog::filename_t calc_filename(const spdlog::filename_t& filename, const std::tm& now)
    {
        return ClientLogging::logFileName(filename, now);
    }
};

using ClientDailyFileSink = spdlog::sinks::daily_file_sink<std::mutex, ClientLogFileNameCalculator>;

std::shared_ptr<spdlog::logger>& clientMainLogger()
{
    static std::shared_ptr<spdlog::logger> logger;
    return logger;
}

} // namespace

void qtMessageToLogger(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message)
{
    const std::shared_ptr<spdlog::logger>& logger = clientMainLogger();
    if (!logger)
        return;
    spdlog::level::level_enum level;
    switch (type) {
    case QtDebugMsg: level = spdlog::level::debug; break;
    case QtInfoMsg: level = spdlog::level::info; break;
    case QtWarningMsg: level = spdlog::level::warn; break;
    case QtCriticalMsg: level = spdlog::level::err; break;
    case QtFatalMsg: level = spdlog::level::critical; break;
    default: return;
    }
    const QByteArray text = message.toLocal8Bit();
    logger->log(level, spdlog::string_view_t(text.constData(), static_cast<size_t>(text.size())));
}

ClientLogging::Options ClientLogging::scanOptions(const QStringList& arguments)
{
    Options options;
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        const QString name = arguments.at(i).toLower();
        if (name == QLatin1String("--logfile")) {
            options.logFile = arguments.at(i + 1);
            ++i;
        } else if (name == QLatin1String("--loglevel")) {
            options.logLevel = arguments.at(i + 1).toLower();
            ++i;
        }
    }
    return options;
}

std::optional<spdlog::level::level_enum> ClientLogging::levelForWord(const QString& word)
{
    struct Row
    {
        const char* word;
        spdlog::level::level_enum level;
    };
    static const std::array<Row, 9> table{{
        {"debug", spdlog::level::debug},
        {"dbg", spdlog::level::debug},
        {"info", spdlog::level::info},
        {"information", spdlog::level::info},
        {"warn", spdlog::level::warn},
        {"warning", spdlog::level::warn},
        {"err", spdlog::level::err},
        {"error", spdlog::level::err},
        {"off", spdlog::level::off},
    }};
    for (const Row& row : table) {
        if (word == QLatin1String(row.word))
            return row.level;
    }
    return std::nullopt;
}

std::string ClientLogging::logFileName(const std::string& path, const std::tm& localTime)
{
    return fmt::format("{}_{:04d}-{:02d}-{:02d}_{:02d}-{:02d}", path, localTime.tm_year + 1900, localTime.tm_mon + 1,
                       localTime.tm_mday, localTime.tm_hour, localTime.tm_min);
}

bool ClientLogging::install(const Options& options)
{
    // Linux has no debugger output channel: sink 0 writes to standard error.
    std::vector<spdlog::sink_ptr> sinks;
    sinks.push_back(std::make_shared<spdlog::sinks::stderr_sink_mt>());

    bool fileFailed = false;
    if (!options.logFile.isEmpty()) {
        try {
            // The sink would create missing folders; the log file's folder must already exist.
            const QFileInfo info(options.logFile);
            if (!info.absoluteDir().exists())
                throw std::runtime_error("log folder does not exist");
            sinks.push_back(std::make_shared<ClientDailyFileSink>(options.logFile.toUtf8().toStdString(), 3, 0));
        } catch (...) {
            fileFailed = true;
        }
    }

    sinks.at(0)->set_level(spdlog::level::warn);
    for (size_t i = 1; i < sinks.size(); ++i)
        sinks[i]->set_level(spdlog::level::info);

    if (!options.logLevel.isEmpty()) {
        for (const spdlog::sink_ptr& sink : sinks) {
            if (const auto level = levelForWord(options.logLevel))
                sink->set_level(*level);
            else
                qWarning().noquote() << "Invalid log level:" << options.logLevel;
        }
        qInfo().noquote() << "Log level set to" << options.logLevel;
    }

    auto logger = std::make_shared<spdlog::logger>("main", sinks.begin(), sinks.end());
    logger->set_level(spdlog::level::debug);
    logger->flush_on(spdlog::level::info);
    clientMainLogger() = logger;

    qInstallMessageHandler(&qtMessageToLogger);
    if (fileFailed)
        qWarning("Cannot initialize file logging");
    return !fileFailed;
}

void ClientLogging::flushEveryMessage()
{
    if (const std::shared_ptr<spdlog::logger>& logger = clientMainLogger()) {
        logger->flush_on(spdlog::level::trace);
        logger->flush();
    }
}

std::shared_ptr<spdlog::logger> ClientLogging::logger()
{
    return clientMainLogger();
}

} // namespace orvane::client
