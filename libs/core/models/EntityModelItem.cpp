#include "libs/core/models/EntityModelItem.h"

namespace orvane::client::core {

EntityModelItem::EntityModelItem(EntityPtr entity, EntityModelItem* parent)
    : entityPtr(std::move(entity))
    , parentItem(parent)
{
}

EntityModelItem::EntityModelItem(const QStringList& texts, int auxId, const QIcon& icon, EntityModelItem* parent)
    : texts(texts)
    , auxId(auxId)
    , icon(icon)
    , parentItem(parent)
{
}

} // namespace orvane::client::core
