#pragma once

#include <QString>

namespace orvane::client {

// The process-wide video layer of the camera viewers, built on Qt Multimedia.
class VideoLayer
{
public:
    static void initialize(const QString& programPath);
    static void deinitialize();
    // A media back end is available (asked once the application object exists).
    static bool initialized();
    // The back end can render video.
    static bool pluginFound();

private:
    static void probe();
};

} // namespace orvane::client
