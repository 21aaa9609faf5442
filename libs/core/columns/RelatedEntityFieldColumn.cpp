#include "libs/core/columns/RelatedEntityFieldColumn.h"

#include "libs/core/models/EntityModelRoles.h"
#include "libs/entity/Entity.h"

namespace orvane::client::core {

RelatedEntityFieldColumn::RelatedEntityFieldColumn(const QString& title, const common::Field& field,
                                                   DisplayPtr display, RelatedEntity related,
                                                   const QString& emptyText, QObject* parent, const QIcon& icon)
    : AbstractFieldColumn(title, icon, std::move(display), parent)
    , field(field)
    , related(std::move(related))
    , emptyText(emptyText)
{
}

QVariant RelatedEntityFieldColumn::data(const EntityPtr& entity, int role) const
{
    if (entity && related && related(entity))
        return AbstractFieldColumn::data(entity, role);
    if (role == Qt::DisplayRole || role == SortRole)
        return emptyText;
    if (role == Qt::DecorationRole && !getIcon().isNull())
        return getIcon();
    return {};
}

QVariant RelatedEntityFieldColumn::sortValue(const EntityPtr& entity) const
{
    return data(entity, SortRole);
}

QVariant RelatedEntityFieldColumn::fieldValue(const EntityPtr& entity) const
{
    const EntityPtr other = related(entity);
    return other ? readField(*other, field) : QVariant();
}

} // namespace orvane::client::core

#include "moc_RelatedEntityFieldColumn.cpp"
