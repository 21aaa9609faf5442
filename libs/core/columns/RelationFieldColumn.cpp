#include "libs/core/columns/RelationFieldColumn.h"

#include "libs/core/models/EntityModelRoles.h"
#include "libs/entity/Entity.h"
#include "libs/entity/Relation.h"

namespace orvane::client::core {

RelationFieldColumn::RelationFieldColumn(const QString& title, const common::Field& field, DisplayPtr display,
                                         RelationOf relation, const QString& emptyText, QObject* parent)
    : AbstractFieldColumn(title, QIcon(), std::move(display), parent)
    , field(field)
    , relation(std::move(relation))
    , emptyText(emptyText)
{
}

QVariant RelationFieldColumn::data(const EntityPtr& entity, int role) const
{
    if (entity && relation && relation(entity))
        return AbstractFieldColumn::data(entity, role);
    if (role == Qt::DisplayRole || role == SortRole)
        return emptyText;
    return {};
}

QVariant RelationFieldColumn::sortValue(const EntityPtr& entity) const
{
    return data(entity, SortRole);
}

QVariant RelationFieldColumn::fieldValue(const EntityPtr& entity) const
{
    const RelationPtr found = relation(entity);
    return found ? found->fieldStore().getField(field.getFieldName()) : QVariant();
}

} // namespace orvane::client::core

#include "moc_RelationFieldColumn.cpp"
