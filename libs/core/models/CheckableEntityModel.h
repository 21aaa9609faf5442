#pragma once

#include "libs/core/models/EntityModel.h"
#include "libs/entity/ComplexTypes.h"

#include <QSet>

namespace orvane::client::core {

// An entity model whose rows carry check boxes (column 0), for entity rows and aux items alike.
// Checks survive filtering: a hidden row keeps its check.
//
// Mode 0: each row checks alone. Mode 1 (trees): checking a row checks its checkable rows below,
// and a row with checkable rows below shows checked, unchecked or partly checked after them.
class CheckableEntityModel : public EntityModel
{
    Q_OBJECT

public:
    // Aux items stand in a checked-item array with this entity type and their aux id as id.
    static constexpr int AuxItemEntityType = -1;

    CheckableEntityModel(std::shared_ptr<EntityManager> entityManager, QObject* parent = nullptr);
    CheckableEntityModel(std::shared_ptr<EntityManager> entityManager, const QList<EntityModelColumn*>& columns,
                         QObject* parent = nullptr);

    int mode = 0;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // Programmatic checks ignore disabled rows' lock but not uncheckable rows or the maximum;
    // false when refused.
    bool setChecked(const QModelIndex& index, bool checked);
    bool setEntityChecked(const EntityPtr& entity, bool checked);
    // Exactly these entities end up checked (aux items are unchecked too).
    void setCheckedEntitiesGeneric(const EntityList& entities);
    template<class T>
    void setCheckedEntities(const QList<std::shared_ptr<T>>& entities)
    {
        setCheckedEntitiesGeneric(EntityList(entities.begin(), entities.end()));
    }
    template<class T>
    static void setCheckedEntities(CheckableEntityModel* model, const QList<std::shared_ptr<T>>& entities)
    {
        model->setCheckedEntities<T>(entities);
    }
    void clearChecked();

    // In model order, hidden rows included.
    EntityList getCheckedEntities() const;
    QList<int> getCheckedEntityIds() const;
    QList<int> getCheckedAuxItems() const;
    int getCheckedItemCount() const;

    // The checked rows as an array, ordered by the orderer (stable; model order without one).
    db::CheckedItemArray getCheckedItemsInArray(const Orderer& orderer = {}) const;
    // Checks the rows the array names (and unchecks the others); entries of rows the model
    // does not hold are skipped.
    void setCheckedItemsFromArray(const db::CheckedItemArray& array);

    // 0 or less: no limit. A check beyond the limit is refused.
    void setMaxCheckedItemCount(int count);
    int getMaxCheckedItemCount() const { return maxChecked; }
    void setUncheckableEntityType(db::EntityType type, bool uncheckable = true);
    void setUncheckableAuxItems(const QModelIndex& index);
    void setItemCheckable(const QModelIndex& index, bool checkable);
    // A disabled row cannot be selected or toggled by the operator; it keeps its check.
    void setItemDisabled(const QModelIndex& index, bool disabled);

signals:
    void checkedChanged();

protected:
    void itemsAboutToBeRemoved(const QList<EntityModelItem*>& items) override;
    void itemsRemoved() override;

private:
    bool isItemCheckable(const EntityModelItem* item) const;
    bool applyCheck(EntityModelItem* item, bool checked);
    void collectChecks(EntityModelItem* item, bool checked, QList<EntityModelItem*>& changes) const;
    void updateAncestors(EntityModelItem* item);
    QList<EntityModelItem*> checkedItems() const;
    void setItemState(EntityModelItem* item, Qt::CheckState state);
    void notifyChecked();

    int maxChecked = 0;
    QSet<int> uncheckableTypes;
    bool checkedLeaving = false;
    // While above 0, checkedChanged waits for the end of the batch.
    int batch = 0;
};

} // namespace orvane::client::core
