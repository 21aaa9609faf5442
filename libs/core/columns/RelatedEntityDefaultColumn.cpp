#include "libs/core/columns/RelatedEntityDefaultColumn.h"

#include "libs/core/models/EntityModelRoles.h"

namespace orvane::client::core {

RelatedEntityDefaultColumn::RelatedEntityDefaultColumn(const QString& title, RelatedEntity related,
                                                       const QString& emptyText, int mode, QObject* parent)
    : DefaultColumn(title, mode, parent)
    , related(std::move(related))
    , emptyText(emptyText)
{
}

QVariant RelatedEntityDefaultColumn::data(const EntityPtr& entity, int role) const
{
    const EntityPtr other = entity && related ? related(entity) : EntityPtr();
    if (other)
        return DefaultColumn::data(other, role);
    if (role == Qt::DisplayRole || role == SortRole)
        return emptyText;
    return {};
}

} // namespace orvane::client::core

#include "moc_RelatedEntityDefaultColumn.cpp"
