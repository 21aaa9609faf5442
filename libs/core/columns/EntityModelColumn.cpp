#include "libs/core/columns/EntityModelColumn.h"

namespace orvane::client::core {

EntityModelColumn::EntityModelColumn(const QString& title, QObject* parent)
    : QObject(parent)
    , title(title)
{
}

EntityModelColumn::EntityModelColumn(const QString& title, const QIcon& icon, QObject* parent)
    : QObject(parent)
    , title(title)
    , icon(icon)
{
}

QVariant EntityModelColumn::sortValue(const EntityPtr& entity) const
{
    return data(entity, Qt::DisplayRole);
}

QVariant EntityModelColumn::headerData(int role) const
{
    if (role == Qt::DisplayRole)
        return title;
    return {};
}

} // namespace orvane::client::core

#include "moc_EntityModelColumn.cpp"
