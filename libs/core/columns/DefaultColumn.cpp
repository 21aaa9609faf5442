#include "libs/core/columns/DefaultColumn.h"

#include "libs/core/models/EntityModelRoles.h"
#include "libs/entity/Entity.h"

#include <QStringList>

namespace orvane::client::core {

DefaultColumn::DefaultColumn(const QString& title, int mode, QObject* parent)
    : EntityModelColumn(title, parent)
    , mode(mode)
{
}

QVariant DefaultColumn::data(const EntityPtr& entity, int role) const
{
    if (!entity)
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case SortRole:
        return defaultText(*entity);
    case Qt::ToolTipRole:
        return mode == 0 ? QVariant(entity->getTypeName()) : QVariant();
    default:
        return {};
    }
}

QString DefaultColumn::defaultText(const db::Entity& entity)
{
    static const QStringList nameFields{QStringLiteral("DisplayName"), QStringLiteral("Name"),
                                        QStringLiteral("FullName"),    QStringLiteral("Username"),
                                        QStringLiteral("Number"),      QStringLiteral("Code")};
    for (const QString& name : nameFields) {
        const QString text = entity.fieldStore().getField(name).toString();
        if (!text.isEmpty())
            return text;
    }
    return QStringLiteral("%1 %2").arg(entity.getTypeName()).arg(entity.getId());
}

} // namespace orvane::client::core

#include "moc_DefaultColumn.cpp"
