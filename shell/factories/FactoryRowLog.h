#pragma once

#include "shell/factories/FactoryRow.h"

#include <vector>

namespace orvane::client {

// Every factory row bound so far, in registration order, so that the registrations can be
// checked against their tables.
class FactoryRowLog
{
public:
    static void record(FactoryRow row);
    static const std::vector<FactoryRow>& rows();
    static void clear();

private:
    static std::vector<FactoryRow>& storage();
};

} // namespace orvane::client
