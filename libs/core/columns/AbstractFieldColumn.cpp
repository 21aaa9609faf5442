#include "libs/core/columns/AbstractFieldColumn.h"

#include "libs/core/models/EntityModelRoles.h"
#include "libs/entity/Entity.h"

#include <stdexcept>

namespace orvane::client::core {

AbstractFieldColumn::AbstractFieldColumn(const QString& title, const QIcon& icon, DisplayPtr display, QObject* parent)
    : EntityModelColumn(title, icon, parent)
    , display(std::move(display))
{
    if (!this->display)
        throw std::invalid_argument("A field column needs a display policy");
}

QVariant AbstractFieldColumn::data(const EntityPtr& entity, int role) const
{
    if (!entity)
        return {};
    const QVariant shown = display->display(fieldValue(entity), role, entity);
    if (role == Qt::DecorationRole && !shown.isValid() && !getIcon().isNull())
        return getIcon();
    return shown;
}

QVariant AbstractFieldColumn::sortValue(const EntityPtr& entity) const
{
    return entity ? display->display(fieldValue(entity), SortRole, entity) : QVariant();
}

QVariant AbstractFieldColumn::readField(const db::Entity& entity, const common::Field& field)
{
    if (field.getFieldName() == db::Entity::Id.getFieldName())
        return entity.getId();
    return entity.fieldStore().getField(field.getFieldName());
}

} // namespace orvane::client::core

#include "moc_AbstractFieldColumn.cpp"
