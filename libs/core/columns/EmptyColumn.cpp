#include "libs/core/columns/EmptyColumn.h"

namespace orvane::client::core {

EmptyColumn::EmptyColumn(const QString& title, QObject* parent)
    : EntityModelColumn(title, parent)
{
}

QVariant EmptyColumn::data(const EntityPtr&, int) const
{
    return {};
}

} // namespace orvane::client::core

#include "moc_EmptyColumn.cpp"
