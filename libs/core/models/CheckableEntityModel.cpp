#include "libs/core/models/CheckableEntityModel.h"

#include "libs/entity/Entity.h"

#include <algorithm>

namespace orvane::client::core {

CheckableEntityModel::CheckableEntityModel(std::shared_ptr<EntityManager> entityManager, QObject* parent)
    : EntityModel(std::move(entityManager), parent)
{
}

CheckableEntityModel::CheckableEntityModel(std::shared_ptr<EntityManager> entityManager,
                                           const QList<EntityModelColumn*>& columns, QObject* parent)
    : EntityModel(std::move(entityManager), columns, parent)
{
}

bool CheckableEntityModel::isItemCheckable(const EntityModelItem* item) const
{
    if (!item || !item->checkable)
        return false;
    return !item->isEntity() || !uncheckableTypes.contains(static_cast<int>(item->entity()->getType()));
}

QVariant CheckableEntityModel::data(const QModelIndex& index, int role) const
{
    if (role == Qt::CheckStateRole && index.isValid() && index.column() == 0) {
        const EntityModelItem* current = item(index);
        return isItemCheckable(current) ? QVariant(current->checkState) : QVariant();
    }
    return EntityModel::data(index, role);
}

Qt::ItemFlags CheckableEntityModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags result = EntityModel::flags(index);
    const EntityModelItem* current = item(index);
    if (index.column() == 0 && current && current->enabled && isItemCheckable(current))
        result |= Qt::ItemIsUserCheckable;
    return result;
}

bool CheckableEntityModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::CheckStateRole)
        return EntityModel::setData(index, value, role);
    EntityModelItem* current = item(index);
    if (!current || !current->enabled || index.column() != 0)
        return false;
    return applyCheck(current, value.toInt() != Qt::Unchecked);
}

void CheckableEntityModel::collectChecks(EntityModelItem* item, bool checked, QList<EntityModelItem*>& changes) const
{
    const Qt::CheckState wanted = checked ? Qt::Checked : Qt::Unchecked;
    if (isItemCheckable(item) && item->checkState != wanted)
        changes.append(item);
    if (mode != 1)
        return;
    for (int i = 0; i < item->childCount(); ++i)
        collectChecks(item->child(i), checked, changes);
}

void CheckableEntityModel::setItemState(EntityModelItem* item, Qt::CheckState state)
{
    if (item->checkState == state)
        return;
    item->checkState = state;
    const QModelIndex index = indexOfItem(item, 0);
    if (index.isValid())
        emit dataChanged(index, index, {Qt::CheckStateRole});
}

void CheckableEntityModel::updateAncestors(EntityModelItem* item)
{
    for (EntityModelItem* parent = item->parent(); parent && parent != rootItem(); parent = parent->parent()) {
        int checkable = 0;
        int checked = 0;
        bool partial = false;
        for (int i = 0; i < parent->childCount(); ++i) {
            const EntityModelItem* child = parent->child(i);
            if (!isItemCheckable(child))
                continue;
            ++checkable;
            if (child->checkState == Qt::Checked)
                ++checked;
            else if (child->checkState == Qt::PartiallyChecked)
                partial = true;
        }
        if (checkable == 0 || !isItemCheckable(parent))
            continue;
        setItemState(parent, checked == checkable ? Qt::Checked
                                                  : (checked > 0 || partial ? Qt::PartiallyChecked : Qt::Unchecked));
    }
}

bool CheckableEntityModel::applyCheck(EntityModelItem* item, bool checked)
{
    if (!isItemCheckable(item))
        return false;
    QList<EntityModelItem*> changes;
    collectChecks(item, checked, changes);
    if (changes.isEmpty())
        return true;
    if (checked && maxChecked > 0) {
        int added = 0;
        for (const EntityModelItem* change : changes)
            added += change->checkState != Qt::Checked ? 1 : 0;
        if (getCheckedItemCount() + added > maxChecked)
            return false;
    }
    for (EntityModelItem* change : changes)
        setItemState(change, checked ? Qt::Checked : Qt::Unchecked);
    if (mode == 1)
        updateAncestors(item);
    notifyChecked();
    return true;
}

bool CheckableEntityModel::setChecked(const QModelIndex& index, bool checked)
{
    EntityModelItem* current = item(index);
    return current && applyCheck(current, checked);
}

bool CheckableEntityModel::setEntityChecked(const EntityPtr& entity, bool checked)
{
    if (!entity)
        return false;
    bool done = false;
    forEachItem(rootItem(), [&](EntityModelItem* current) {
        if (current->isEntity() && current->entity()->getType() == entity->getType()
            && (current->entity() == entity
                || (entity->getId() != 0 && current->entity()->getId() == entity->getId())))
            done = applyCheck(current, checked) || done;
    });
    return done;
}

void CheckableEntityModel::clearChecked()
{
    bool changed = false;
    forEachItem(rootItem(), [&](EntityModelItem* current) {
        if (current->checkState != Qt::Unchecked) {
            setItemState(current, Qt::Unchecked);
            changed = true;
        }
    });
    if (changed)
        notifyChecked();
}

void CheckableEntityModel::setCheckedEntitiesGeneric(const EntityList& entities)
{
    ++batch;
    clearChecked();
    for (const EntityPtr& entity : entities)
        setEntityChecked(entity, true);
    --batch;
    emit checkedChanged();
}

void CheckableEntityModel::notifyChecked()
{
    if (batch == 0)
        emit checkedChanged();
}

QList<EntityModelItem*> CheckableEntityModel::checkedItems() const
{
    QList<EntityModelItem*> result;
    forEachItem(rootItem(), [&](EntityModelItem* current) {
        if (current->checkState == Qt::Checked && isItemCheckable(current))
            result.append(current);
    });
    return result;
}

CheckableEntityModel::EntityList CheckableEntityModel::getCheckedEntities() const
{
    EntityList result;
    for (const EntityModelItem* current : checkedItems()) {
        if (current->isEntity())
            result.append(current->entity());
    }
    return result;
}

QList<int> CheckableEntityModel::getCheckedEntityIds() const
{
    QList<int> result;
    for (const EntityPtr& entity : getCheckedEntities())
        result.append(entity->getId());
    return result;
}

QList<int> CheckableEntityModel::getCheckedAuxItems() const
{
    QList<int> result;
    for (const EntityModelItem* current : checkedItems()) {
        if (!current->isEntity())
            result.append(current->getAuxId());
    }
    return result;
}

int CheckableEntityModel::getCheckedItemCount() const
{
    return checkedItems().size();
}

db::CheckedItemArray CheckableEntityModel::getCheckedItemsInArray(const Orderer& orderer) const
{
    QList<EntityModelItem*> items = checkedItems();
    if (orderer) {
        std::stable_sort(items.begin(), items.end(),
                         [&](const EntityModelItem* a, const EntityModelItem* b) { return orderer(*a, *b) < 0; });
    }
    db::CheckedItemArray array(0);
    for (const EntityModelItem* current : items) {
        db::CheckedItem checkedItem(0);
        if (current->isEntity()) {
            checkedItem.entityType_ = static_cast<int>(current->entity()->getType());
            checkedItem.entityId_ = current->entity()->getId();
        } else {
            checkedItem.entityType_ = AuxItemEntityType;
            checkedItem.entityId_ = current->getAuxId();
            checkedItem.customHeader_ = current->getTexts().value(0);
        }
        array.items_.append(checkedItem);
    }
    return array;
}

void CheckableEntityModel::setCheckedItemsFromArray(const db::CheckedItemArray& array)
{
    QSet<QPair<int, int>> wanted;
    for (const db::CheckedItem& checkedItem : array.items_)
        wanted.insert({checkedItem.entityType_, checkedItem.entityId_});
    ++batch;
    clearChecked();
    forEachItem(rootItem(), [&](EntityModelItem* current) {
        const QPair<int, int> key = current->isEntity()
                                        ? qMakePair(static_cast<int>(current->entity()->getType()),
                                                    current->entity()->getId())
                                        : qMakePair(int(AuxItemEntityType), current->getAuxId());
        if (wanted.contains(key))
            applyCheck(current, true);
    });
    --batch;
    emit checkedChanged();
}

void CheckableEntityModel::setMaxCheckedItemCount(int count)
{
    maxChecked = count;
}

void CheckableEntityModel::setUncheckableEntityType(db::EntityType type, bool uncheckable)
{
    if (uncheckable)
        uncheckableTypes.insert(static_cast<int>(type));
    else
        uncheckableTypes.remove(static_cast<int>(type));
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, 0), {Qt::CheckStateRole});
}

void CheckableEntityModel::setUncheckableAuxItems(const QModelIndex& index)
{
    setItemCheckable(index, false);
}

void CheckableEntityModel::setItemCheckable(const QModelIndex& index, bool checkable)
{
    EntityModelItem* current = item(index);
    if (!current || current->checkable == checkable)
        return;
    current->checkable = checkable;
    emit dataChanged(index.sibling(index.row(), 0), index.sibling(index.row(), 0), {Qt::CheckStateRole});
}

void CheckableEntityModel::setItemDisabled(const QModelIndex& index, bool disabled)
{
    EntityModelItem* current = item(index);
    if (!current || current->enabled == !disabled)
        return;
    current->enabled = !disabled;
    emitItemChanged(current);
}

void CheckableEntityModel::itemsAboutToBeRemoved(const QList<EntityModelItem*>& items)
{
    for (EntityModelItem* leaving : items) {
        if (checkedLeaving)
            break;
        if (leaving->checkState != Qt::Unchecked)
            checkedLeaving = true;
        forEachItem(leaving, [&](EntityModelItem* below) {
            checkedLeaving = checkedLeaving || below->checkState != Qt::Unchecked;
        });
    }
}

void CheckableEntityModel::itemsRemoved()
{
    if (!checkedLeaving)
        return;
    checkedLeaving = false;
    notifyChecked();
}

} // namespace orvane::client::core

#include "moc_CheckableEntityModel.cpp"
