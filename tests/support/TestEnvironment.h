#pragma once

#include <QString>

namespace orvane::test {

// Prepares the process for a headless test run before QApplication exists:
// offscreen platform, a private settings directory, a fixed locale and the
// variables Qt WebEngine needs when run as root without a display.
class TestEnvironment
{
public:
    static void prepare();

    // The per-process settings directory (XDG_CONFIG_HOME) created by prepare().
    static QString configDirectory();
};

} // namespace orvane::test
