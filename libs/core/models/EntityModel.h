#pragma once

#include "libs/core/models/EntityModelFilter.h"
#include "libs/core/models/EntityModelItem.h"
#include "libs/core/models/FieldAccessor.h"
#include "libs/entity/EntityType.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>

class QMimeData;

namespace orvane::db {
class Entity;
}

namespace orvane::client {
class EntityManager;
}

namespace orvane::client::core {

class EntityModelColumn;

// Entities of an entity manager as rows of a list, table or tree, beside aux items (headings
// with an id, texts per column and an icon) under which entities can be placed. Columns decide
// what an entity row shows; without columns the model shows each entity's default text.
//
// Order: rows stay in insertion order until the model is sorted or has a custom orderer; from
// then on it keeps every level in order, also for rows added later. Sorting is stable, so rows
// that compare equal keep their order. An orderer is three-way (< 0: first goes first, 0: tie,
// > 0: second goes first) and comes before the sort column; with a tie, aux items go before
// entity rows.
//
// Filters hide entity rows (with their subtrees) that a non-empty filter rejects; aux items stay.
class EntityModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    using EntityPtr = std::shared_ptr<db::Entity>;
    using EntityList = QList<EntityPtr>;
    using Orderer = std::function<int(const EntityModelItem& first, const EntityModelItem& second)>;
    using Validator = std::function<bool(const EntityPtr& entity, const QVariant& value)>;

    // Dragged rows: UTF-8 text of items separated by ";", fields separated by ":".
    // "E:<entity type>:<id>" names one entity; "A:<aux id>:<id>|<id>…" names an aux item with
    // the ids of the entity rows directly below it.
    static const QString MimeType;

    struct MimeAuxItem
    {
        int auxId = 0;
        QList<int> entityIds;
        bool operator==(const MimeAuxItem& other) const { return auxId == other.auxId && entityIds == other.entityIds; }
    };
    using DecodedMimeData = QPair<EntityList, QList<MimeAuxItem>>;

    // Height of a row with large rows on.
    static constexpr int LargeRowHeight = 32;

    EntityModel(std::shared_ptr<EntityManager> entityManager, QObject* parent = nullptr);
    EntityModel(std::shared_ptr<EntityManager> entityManager, const QList<EntityModelColumn*>& columns,
                QObject* parent = nullptr);
    ~EntityModel() override;

    // A two-valued orderer (1 when the second item goes first, else 0) as a three-way one.
    static Orderer fromTwoValuedOrderer(Orderer twoValued);

    // --- QAbstractItemModel ---
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

    // --- content ---
    QModelIndex addEntity(const EntityPtr& entity, const QModelIndex& parent = QModelIndex());
    void addEntitiesGeneric(const EntityList& entities, const QModelIndex& parent = QModelIndex());
    template<class T>
    void addEntities(const QList<std::shared_ptr<T>>& entities, const QModelIndex& parent = QModelIndex())
    {
        addEntitiesGeneric(EntityList(entities.begin(), entities.end()), parent);
    }
    // The typed insertion as the screens call it: a model, a typed list and the parent.
    template<class T>
    static void addEntities(EntityModel* model, const QList<std::shared_ptr<T>>& entities, const QModelIndex& parent)
    {
        model->addEntities<T>(entities, parent);
    }
    // Removes the rows of these entities directly below the parent.
    void removeEntity(const EntityPtr& entity, const QModelIndex& parent = QModelIndex());
    void removeEntitiesGeneric(const EntityList& entities, const QModelIndex& parent = QModelIndex());
    // The rows of the entity show its current values; it may now pass or fail the filters and
    // move in the order.
    void updateEntity(const EntityPtr& entity);
    void updateEntitiesGeneric(const EntityList& entities, const QModelIndex& parent = QModelIndex());
    // Entity rows below the parent, at every depth; aux items stay.
    void clearEntities(const QModelIndex& parent = QModelIndex());
    // Every row below the parent.
    void clearItems(const QModelIndex& parent = QModelIndex());

    QModelIndex addAuxItemGeneric(const QStringList& texts, int auxId, const QModelIndex& parent = QModelIndex(),
                                  const QIcon& icon = QIcon());
    // The aux item with that id directly below the parent.
    QModelIndex indexOfAuxItem(int auxId, const QModelIndex& parent = QModelIndex()) const;
    void removeAuxItem(int auxId, const QModelIndex& parent = QModelIndex());

    EntityPtr getEntity(const QModelIndex& index) const;
    EntityModelItem* item(const QModelIndex& index) const;
    // The visible row of the entity anywhere below the parent (by object, else by type and id).
    QModelIndex indexOfEntity(const EntityPtr& entity, const QModelIndex& parent = QModelIndex()) const;
    // Entity rows below the parent at every depth, in model order, hidden ones included.
    EntityList getAllEntities(const QModelIndex& parent = QModelIndex()) const;

    std::shared_ptr<EntityManager> getEntityManager() const { return entityManager; }

    // --- presentation ---
    void setLargeRows(bool large);
    bool hasLargeRows() const { return largeRows; }
    // Entities of the type show this column in place of the model's column at the position.
    void addSupplementaryColumn(db::EntityType type, int position, EntityModelColumn* column);
    EntityModelColumn* getColumn(int column, db::EntityType type) const;

    // --- order ---
    void setCustomOrderer(Orderer orderer);
    int getSortColumn() const { return sortColumn; }
    Qt::SortOrder getSortOrder() const { return sortOrder; }

    // --- filters ---
    // A column >= 0 is marked as filtered in the header while the filter is not empty.
    void addEntityFilter(EntityModelFilter* filter, FilterUpdate update = FilterUpdate::Immediate, int column = -1);
    void removeEntityFilter(EntityModelFilter* filter);
    void invalidateFilter();
    bool isColumnFiltered(int column) const;

    // --- editing and dragging ---
    // Cells of the column of entities of the type become editable through the accessor; a value
    // that the validator refuses is not written and raises setDataFailed.
    void setEntityTypeEditable(db::EntityType type, std::shared_ptr<FieldAccessor> accessor, bool editable, int column,
                               Validator validator = {});
    void setEntityTypeDraggable(db::EntityType type, bool draggable);
    // Entities the manager does not hold and malformed items are skipped.
    static DecodedMimeData decodeMimeData(const QMimeData* data, const EntityManager& entityManager);

signals:
    void setDataFailed(const QModelIndex& index, const QVariant& value);
    // The first time a view asks for a row's data (it renders the row).
    void rowAccessed(const QModelIndex& index);

protected:
    EntityModelItem* itemFor(const QModelIndex& index) const;
    QModelIndex indexOfItem(const EntityModelItem* item, int column = 0) const;
    EntityModelItem* rootItem() const { return root.get(); }
    // Every item below the node, depth first, in model order.
    void forEachItem(const EntityModelItem* node, const std::function<void(EntityModelItem*)>& visit) const;
    void emitItemChanged(EntityModelItem* item, const QVector<int>& roles = {});
    // Around the removal of items (their subtrees leave with them).
    virtual void itemsAboutToBeRemoved(const QList<EntityModelItem*>& items) { Q_UNUSED(items) }
    virtual void itemsRemoved() {}

private:
    struct EditableEntry
    {
        std::shared_ptr<FieldAccessor> accessor;
        bool editable = false;
        Validator validator;
    };
    struct FilterEntry
    {
        QPointer<EntityModelFilter> filter;
        FilterUpdate update = FilterUpdate::Immediate;
        int column = -1;
    };

    bool accepts(const EntityModelItem* item) const;
    bool orderingActive() const { return static_cast<bool>(orderer) || sortColumn >= 0; }
    int compareItems(const EntityModelItem& a, const EntityModelItem& b) const;
    QVariant sortKey(const EntityModelItem& item) const;
    void sortChildren(EntityModelItem* node, bool recursive);
    void resortLevel(EntityModelItem* node);
    void rebuildVisible(EntityModelItem* node);
    void renumber(EntityModelItem* node, int from);
    void insertItems(EntityModelItem* node, std::vector<std::unique_ptr<EntityModelItem>> items);
    void removeChildrenIf(EntityModelItem* node, const std::function<bool(const EntityModelItem&)>& match);
    void unregister(EntityModelItem* item);
    int countFilterRuns(const EntityModelItem* node) const;
    void refilterNode(EntityModelItem* node);
    void applyFilters();
    void scheduleDeferredFilter();
    QList<EntityModelItem*> itemsOfEntity(const EntityPtr& entity) const;
    static bool isBelow(const EntityModelItem* item, const EntityModelItem* ancestor);
    bool isShown(const EntityModelItem* item) const;
    void clearEntitiesBelow(EntityModelItem* node);
    const EditableEntry* editableEntry(const EntityModelItem* item, int column) const;
    QByteArray encodeItem(const EntityModelItem& item) const;

    std::shared_ptr<EntityManager> entityManager;
    QList<EntityModelColumn*> columns;
    QHash<QPair<int, int>, EntityModelColumn*> supplementaryColumns;
    std::unique_ptr<EntityModelItem> root;
    QMultiHash<const db::Entity*, EntityModelItem*> entityItems;
    Orderer orderer;
    int sortColumn = -1;
    Qt::SortOrder sortOrder = Qt::AscendingOrder;
    QList<FilterEntry> filters;
    bool deferredFilterPending = false;
    QHash<QPair<int, int>, EditableEntry> editable;
    QSet<int> draggableTypes;
    bool largeRows = false;
};

} // namespace orvane::client::core
