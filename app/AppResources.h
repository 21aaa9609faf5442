#pragma once

namespace orvane::client {

// The application's embedded resources (style sheet, translation catalogues) live in a static
// library, so they are registered explicitly before first use.
class AppResources
{
public:
    static void initialize();
};

} // namespace orvane::client
