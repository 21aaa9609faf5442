#include "shell/factories/FactoryRowLog.h"

namespace orvane::client {

void FactoryRowLog::record(FactoryRow row)
{
    storage().push_back(std::move(row));
}

const std::vector<FactoryRow>& FactoryRowLog::rows()
{
    return storage();
}

void FactoryRowLog::clear()
{
    storage().clear();
}

std::vector<FactoryRow>& FactoryRowLog::storage()
{
    static std::vector<FactoryRow> rows;
    return rows;
}

} // namespace orvane::client
