#pragma once

namespace orvane::common {

// Who asks the server for something: the operator's company.
struct CallerContext
{
    int companyId_ = -1;
};

} // namespace orvane::common
