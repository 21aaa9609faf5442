#include "libs/core/models/EntitySelectorFilter.h"

#include "libs/core/models/CheckableEntityModel.h"
#include "libs/entity/Entity.h"

namespace orvane::client::core {

namespace {

QPair<int, int> keyOf(const db::Entity& entity)
{
    return {static_cast<int>(entity.getType()), entity.getId()};
}

} // namespace

EntitySelectorFilter::EntitySelectorFilter(CheckableEntityModel* selectorModel, QObject* parent)
    : EntitySelectorFilter(selectorModel, Related(), parent)
{
}

EntitySelectorFilter::EntitySelectorFilter(CheckableEntityModel* selectorModel, Related related, QObject* parent)
    : EntityModelFilter(parent)
    , selectorModel(selectorModel)
    , related(std::move(related))
{
    if (selectorModel)
        connect(selectorModel, &CheckableEntityModel::checkedChanged, this, &EntitySelectorFilter::refresh);
    refresh();
}

bool EntitySelectorFilter::filterAcceptsEntity(const EntityPtr& entity) const
{
    return empty || (entity && accepted.contains(keyOf(*entity)));
}

bool EntitySelectorFilter::isFilterEmpty() const
{
    return empty;
}

void EntitySelectorFilter::refresh()
{
    accepted.clear();
    const QList<EntityPtr> checked = selectorModel ? selectorModel->getCheckedEntities() : QList<EntityPtr>();
    empty = checked.isEmpty();
    for (const EntityPtr& entity : checked) {
        if (!related) {
            accepted.insert(keyOf(*entity));
            continue;
        }
        for (const EntityPtr& reached : related(entity)) {
            if (reached)
                accepted.insert(keyOf(*reached));
        }
    }
    emit changed();
}

} // namespace orvane::client::core

#include "moc_EntitySelectorFilter.cpp"
