#include "libs/core/columns/EntityFieldColumn.h"

#include "libs/entity/Entity.h"

namespace orvane::client::core {

EntityFieldColumn::EntityFieldColumn(const QString& title, const QIcon& icon, const common::Field& field,
                                     DisplayPtr display, QObject* parent)
    : AbstractFieldColumn(title, icon, std::move(display), parent)
    , field(field)
{
}

EntityFieldColumn::EntityFieldColumn(const QString& title, const common::Field& field, DisplayPtr display,
                                     QObject* parent)
    : EntityFieldColumn(title, QIcon(), field, std::move(display), parent)
{
}

QVariant EntityFieldColumn::fieldValue(const EntityPtr& entity) const
{
    return readField(*entity, field);
}

} // namespace orvane::client::core

#include "moc_EntityFieldColumn.cpp"
