#include "libs/core/models/EntityModel.h"

#include "libs/core/columns/DefaultColumn.h"
#include "libs/core/columns/EntityModelColumn.h"
#include "libs/core/models/EntityModelRoles.h"
#include "libs/entity/Entity.h"
#include "libs/store/EntityManager.h"

#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QFont>
#include <QFontMetrics>
#include <QMimeData>
#include <QSet>
#include <QSize>
#include <QTimer>

#include <algorithm>

namespace orvane::client::core {

const QString EntityModel::MimeType = QStringLiteral("application/orvane.client.entitymodelitem");

namespace {

// More add or remove runs than this in one re-filter and the views get a reset instead.
constexpr int MaxFilterRuns = 64;

int typeKey(const db::Entity& entity)
{
    return static_cast<int>(entity.getType());
}

bool isNumber(const QVariant& value)
{
    switch (static_cast<QMetaType::Type>(value.type())) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

// Invalid values first, then numbers, dates and date-times, then texts (case-insensitive).
int compareKeys(const QVariant& a, const QVariant& b)
{
    if (!a.isValid() || !b.isValid())
        return a.isValid() ? 1 : (b.isValid() ? -1 : 0);
    const bool aNumber = isNumber(a);
    const bool bNumber = isNumber(b);
    if (aNumber && bNumber) {
        if (a.type() == QVariant::ULongLong && b.type() == QVariant::ULongLong) {
            const quint64 x = a.toULongLong(), y = b.toULongLong();
            return x < y ? -1 : (y < x ? 1 : 0);
        }
        const double x = a.toDouble(), y = b.toDouble();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (aNumber != bNumber)
        return aNumber ? -1 : 1;
    if (a.type() == QVariant::DateTime && b.type() == QVariant::DateTime) {
        const QDateTime x = a.toDateTime(), y = b.toDateTime();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    if (a.type() == QVariant::Date && b.type() == QVariant::Date) {
        const QDate x = a.toDate(), y = b.toDate();
        return x < y ? -1 : (y < x ? 1 : 0);
    }
    return QString::compare(a.toString(), b.toString(), Qt::CaseInsensitive);
}

} // namespace

EntityModel::EntityModel(std::shared_ptr<EntityManager> entityManager, QObject* parent)
    : EntityModel(std::move(entityManager), {}, parent)
{
}

EntityModel::EntityModel(std::shared_ptr<EntityManager> entityManager, const QList<EntityModelColumn*>& columns,
                         QObject* parent)
    : QAbstractItemModel(parent)
    , entityManager(std::move(entityManager))
    , columns(columns)
    , root(std::make_unique<EntityModelItem>())
{
    if (this->columns.isEmpty())
        this->columns.append(new DefaultColumn(QString(), 0, this));
    // Columns nobody owns go with the model.
    for (EntityModelColumn* column : this->columns) {
        if (!column->parent())
            column->setParent(this);
    }
}

EntityModel::~EntityModel() = default;

EntityModel::Orderer EntityModel::fromTwoValuedOrderer(Orderer twoValued)
{
    return [twoValued](const EntityModelItem& a, const EntityModelItem& b) {
        if (twoValued(b, a) == 1)
            return -1;
        if (twoValued(a, b) == 1)
            return 1;
        return 0;
    };
}

// --- structure ---

EntityModelItem* EntityModel::itemFor(const QModelIndex& index) const
{
    if (!index.isValid())
        return root.get();
    Q_ASSERT(index.model() == this);
    return static_cast<EntityModelItem*>(index.internalPointer());
}

QModelIndex EntityModel::indexOfItem(const EntityModelItem* item, int column) const
{
    if (!item || item == root.get() || !isShown(item))
        return {};
    return createIndex(item->visibleRow, column, const_cast<EntityModelItem*>(item));
}

QModelIndex EntityModel::index(int row, int column, const QModelIndex& parent) const
{
    if (row < 0 || column < 0 || column >= columnCount(parent) || parent.column() > 0)
        return {};
    const EntityModelItem* node = itemFor(parent);
    if (row >= node->visible.size())
        return {};
    return createIndex(row, column, node->visible[row]);
}

QModelIndex EntityModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
        return {};
    const EntityModelItem* item = itemFor(child);
    return indexOfItem(item->parentItem, 0);
}

int EntityModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return itemFor(parent)->visible.size();
}

int EntityModel::columnCount(const QModelIndex&) const
{
    return columns.size();
}

EntityModelColumn* EntityModel::getColumn(int column, db::EntityType type) const
{
    if (column < 0 || column >= columns.size())
        return nullptr;
    return supplementaryColumns.value({static_cast<int>(type), column}, columns[column]);
}

QVariant EntityModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    EntityModelItem* item = itemFor(index);
    if (!item->accessed && role == Qt::DisplayRole) {
        item->accessed = true;
        emit const_cast<EntityModel*>(this)->rowAccessed(index.sibling(index.row(), 0));
    }

    if (role == Qt::SizeHintRole) {
        if (!largeRows)
            return {};
        const QFontMetrics metrics(QApplication::font());
        const int iconWidth = data(index, Qt::DecorationRole).isValid() ? LargeRowHeight : 0;
        return QSize(metrics.horizontalAdvance(data(index, Qt::DisplayRole).toString()) + iconWidth + 12,
                     LargeRowHeight);
    }

    if (!item->isEntity()) {
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
        case SortRole:
            return item->texts.value(index.column());
        case Qt::DecorationRole:
            return index.column() == 0 && !item->icon.isNull() ? QVariant(item->icon) : QVariant();
        case AuxIdRole:
            return item->auxId;
        default:
            return {};
        }
    }

    const EntityPtr& entity = item->entityPtr;
    switch (role) {
    case EntityIdRole:
        return entity->getId();
    case EntityTypeRole:
        return static_cast<int>(entity->getType());
    case AuxIdRole:
        return {};
    case Qt::EditRole:
        if (const EditableEntry* entry = editableEntry(item, index.column()))
            return entry->accessor->read(entity);
        break;
    case SortRole:
        if (EntityModelColumn* column = getColumn(index.column(), entity->getType()))
            return column->sortValue(entity);
        return {};
    default:
        break;
    }
    EntityModelColumn* column = getColumn(index.column(), entity->getType());
    return column ? column->data(entity, role) : QVariant();
}

const EntityModel::EditableEntry* EntityModel::editableEntry(const EntityModelItem* item, int column) const
{
    if (!item->isEntity())
        return nullptr;
    auto it = editable.find({typeKey(*item->entityPtr), column});
    if (it == editable.end() || !it->editable || !it->accessor)
        return nullptr;
    return &it.value();
}

bool EntityModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    EntityModelItem* item = itemFor(index);
    const EditableEntry* entry = editableEntry(item, index.column());
    if (!entry || !item->enabled)
        return false;
    if (entry->validator && !entry->validator(item->entityPtr, value)) {
        emit setDataFailed(index, value);
        return false;
    }
    entry->accessor->write(item->entityPtr, value);
    emitItemChanged(item);
    return true;
}

QVariant EntityModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns.size())
        return QAbstractItemModel::headerData(section, orientation, role);
    if (role == Qt::FontRole && isColumnFiltered(section)) {
        QFont font = QApplication::font();
        font.setBold(true);
        return font;
    }
    return columns[section]->headerData(role);
}

Qt::ItemFlags EntityModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    const EntityModelItem* item = itemFor(index);
    if (!item->enabled)
        return Qt::NoItemFlags;
    Qt::ItemFlags result = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (item->isEntity()) {
        if (editableEntry(item, index.column()))
            result |= Qt::ItemIsEditable;
        if (draggableTypes.contains(typeKey(*item->entityPtr)))
            result |= Qt::ItemIsDragEnabled;
    }
    return result;
}

// --- order ---

QVariant EntityModel::sortKey(const EntityModelItem& item) const
{
    if (sortColumn < 0)
        return {};
    if (!item.isEntity())
        return item.texts.value(sortColumn);
    EntityModelColumn* column = getColumn(sortColumn, item.entityPtr->getType());
    return column ? column->sortValue(item.entityPtr) : QVariant();
}

int EntityModel::compareItems(const EntityModelItem& a, const EntityModelItem& b) const
{
    if (orderer) {
        const int byOrderer = orderer(a, b);
        if (byOrderer != 0)
            return byOrderer;
    }
    if (a.isEntity() != b.isEntity())
        return a.isEntity() ? 1 : -1;
    if (sortColumn < 0)
        return 0;
    const int byKey = compareKeys(sortKey(a), sortKey(b));
    return sortOrder == Qt::AscendingOrder ? byKey : -byKey;
}

void EntityModel::sortChildren(EntityModelItem* node, bool recursive)
{
    auto& children = node->children;
    if (children.size() > 1 && orderingActive()) {
        // Keys once per item: a column's sort value can be costly.
        struct Keyed
        {
            std::unique_ptr<EntityModelItem> item;
            QVariant key;
            QString text;
        };
        std::vector<Keyed> keyed;
        keyed.reserve(children.size());
        // Keys that are all texts compare as texts directly (the common case of a name column).
        bool allText = sortColumn >= 0;
        for (auto& child : children) {
            QVariant key = sortKey(*child);
            allText = allText && key.type() == QVariant::String;
            keyed.push_back({std::move(child), std::move(key), QString()});
        }
        if (allText) {
            for (Keyed& entry : keyed)
                entry.text = entry.key.toString();
        }
        const bool ascending = sortOrder == Qt::AscendingOrder;
        std::stable_sort(keyed.begin(), keyed.end(), [&](const Keyed& x, const Keyed& y) {
            if (orderer) {
                const int byOrderer = orderer(*x.item, *y.item);
                if (byOrderer != 0)
                    return byOrderer < 0;
            }
            if (x.item->isEntity() != y.item->isEntity())
                return !x.item->isEntity();
            if (sortColumn < 0)
                return false;
            const int byKey = allText ? QString::compare(x.text, y.text, Qt::CaseInsensitive) : compareKeys(x.key, y.key);
            return ascending ? byKey < 0 : byKey > 0;
        });
        for (size_t i = 0; i < keyed.size(); ++i)
            children[i] = std::move(keyed[i].item);
    }
    if (recursive) {
        for (auto& child : children)
            sortChildren(child.get(), true);
    }
}

void EntityModel::rebuildVisible(EntityModelItem* node)
{
    node->visible.clear();
    for (auto& child : node->children) {
        if (accepts(child.get())) {
            child->visibleRow = node->visible.size();
            node->visible.append(child.get());
            rebuildVisible(child.get());
        } else {
            child->visibleRow = -1;
        }
    }
}

void EntityModel::renumber(EntityModelItem* node, int from)
{
    for (int i = from; i < node->visible.size(); ++i)
        node->visible[i]->visibleRow = i;
}

void EntityModel::resortLevel(EntityModelItem* node)
{
    if (!orderingActive() || node->children.size() < 2)
        return;
    const QList<QPersistentModelIndex> parents =
        node == root.get() ? QList<QPersistentModelIndex>() : QList<QPersistentModelIndex>{indexOfItem(node)};
    const bool shown = isShown(node);
    if (shown)
        emit layoutAboutToBeChanged(parents, QAbstractItemModel::VerticalSortHint);
    // Taken after the signal: views make persistent indexes while they hear it.
    const QModelIndexList persistent = persistentIndexList();
    QList<QPair<EntityModelItem*, int>> held;
    held.reserve(persistent.size());
    for (const QModelIndex& index : persistent)
        held.append({itemFor(index), index.column()});
    sortChildren(node, false);
    node->visible.clear();
    for (auto& child : node->children) {
        if (child->visibleRow >= 0) {
            child->visibleRow = node->visible.size();
            node->visible.append(child.get());
        }
    }
    QModelIndexList updated;
    updated.reserve(held.size());
    for (const auto& entry : held)
        updated.append(indexOfItem(entry.first, entry.second));
    changePersistentIndexList(persistent, updated);
    if (shown)
        emit layoutChanged(parents, QAbstractItemModel::VerticalSortHint);
}

void EntityModel::sort(int column, Qt::SortOrder order)
{
    if (column >= columns.size())
        return;
    if (column >= 0 && !columns[column]->isSortable())
        return;
    sortColumn = column;
    sortOrder = order;
    if (!orderingActive())
        return;

    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Taken after the signal: views make persistent indexes while they hear it.
    const QModelIndexList persistent = persistentIndexList();
    QList<QPair<EntityModelItem*, int>> held;
    held.reserve(persistent.size());
    for (const QModelIndex& index : persistent)
        held.append({itemFor(index), index.column()});
    sortChildren(root.get(), true);
    std::function<void(EntityModelItem*)> reorder = [&](EntityModelItem* node) {
        node->visible.clear();
        for (auto& child : node->children) {
            if (child->visibleRow >= 0) {
                child->visibleRow = node->visible.size();
                node->visible.append(child.get());
                reorder(child.get());
            }
        }
    };
    reorder(root.get());
    QModelIndexList updated;
    updated.reserve(held.size());
    for (const auto& entry : held)
        updated.append(indexOfItem(entry.first, entry.second));
    changePersistentIndexList(persistent, updated);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void EntityModel::setCustomOrderer(Orderer newOrderer)
{
    orderer = std::move(newOrderer);
    if (orderingActive())
        sort(sortColumn, sortOrder);
}

// --- content ---

void EntityModel::insertItems(EntityModelItem* node, std::vector<std::unique_ptr<EntityModelItem>> items)
{
    if (items.empty())
        return;
    const QModelIndex parentIndex = indexOfItem(node);
    // A hidden parent takes its new children silently; they show with it.
    const bool parentShown = isShown(node);

    for (auto& item : items) {
        if (item->isEntity())
            entityItems.insert(item->entityPtr.get(), item.get());
    }

    if (items.size() == 1 && orderingActive()) {
        std::unique_ptr<EntityModelItem>& single = items.front();
        auto position = std::upper_bound(node->children.begin(), node->children.end(), single,
                                         [this](const std::unique_ptr<EntityModelItem>& x,
                                                const std::unique_ptr<EntityModelItem>& y) {
                                             return compareItems(*x, *y) < 0;
                                         });
        int visibleRow = 0;
        for (auto it = node->children.begin(); it != position; ++it)
            if ((*it)->visibleRow >= 0)
                ++visibleRow;
        EntityModelItem* raw = single.get();
        node->children.insert(position, std::move(single));
        if (!accepts(raw) || !parentShown) {
            raw->visibleRow = -1;
            return;
        }
        beginInsertRows(parentIndex, visibleRow, visibleRow);
        node->visible.insert(visibleRow, raw);
        renumber(node, visibleRow);
        endInsertRows();
        return;
    }

    QVector<EntityModelItem*> shown;
    for (auto& item : items) {
        EntityModelItem* raw = item.get();
        node->children.push_back(std::move(item));
        if (accepts(raw))
            shown.append(raw);
        else
            raw->visibleRow = -1;
    }
    if (!shown.isEmpty() && parentShown) {
        const int first = node->visible.size();
        beginInsertRows(parentIndex, first, first + shown.size() - 1);
        node->visible += shown;
        renumber(node, first);
        endInsertRows();
    } else {
        for (EntityModelItem* raw : shown)
            raw->visibleRow = -1;
    }
    resortLevel(node);
}

QModelIndex EntityModel::addEntity(const EntityPtr& entity, const QModelIndex& parent)
{
    if (!entity)
        return {};
    EntityModelItem* node = itemFor(parent);
    auto item = std::make_unique<EntityModelItem>(entity, node);
    EntityModelItem* raw = item.get();
    std::vector<std::unique_ptr<EntityModelItem>> items;
    items.push_back(std::move(item));
    insertItems(node, std::move(items));
    return indexOfItem(raw);
}

void EntityModel::addEntitiesGeneric(const EntityList& entities, const QModelIndex& parent)
{
    EntityModelItem* node = itemFor(parent);
    std::vector<std::unique_ptr<EntityModelItem>> items;
    items.reserve(static_cast<size_t>(entities.size()));
    for (const EntityPtr& entity : entities) {
        if (entity)
            items.push_back(std::make_unique<EntityModelItem>(entity, node));
    }
    insertItems(node, std::move(items));
}

QModelIndex EntityModel::addAuxItemGeneric(const QStringList& texts, int auxId, const QModelIndex& parent,
                                           const QIcon& icon)
{
    EntityModelItem* node = itemFor(parent);
    auto item = std::make_unique<EntityModelItem>(texts, auxId, icon, node);
    EntityModelItem* raw = item.get();
    std::vector<std::unique_ptr<EntityModelItem>> items;
    items.push_back(std::move(item));
    insertItems(node, std::move(items));
    return indexOfItem(raw);
}

void EntityModel::unregister(EntityModelItem* item)
{
    if (item->isEntity())
        entityItems.remove(item->entityPtr.get(), item);
    for (auto& child : item->children)
        unregister(child.get());
}

void EntityModel::removeChildrenIf(EntityModelItem* node, const std::function<bool(const EntityModelItem&)>& match)
{
    QSet<const EntityModelItem*> matched;
    for (const auto& child : node->children) {
        if (match(*child))
            matched.insert(child.get());
    }
    if (matched.isEmpty())
        return;
    const QModelIndex parentIndex = indexOfItem(node);
    if (isShown(node)) {
        // Visible rows leave in runs, from the end so that earlier rows keep their numbers.
        int last = node->visible.size() - 1;
        while (last >= 0) {
            if (!matched.contains(node->visible[last])) {
                --last;
                continue;
            }
            int first = last;
            while (first > 0 && matched.contains(node->visible[first - 1]))
                --first;
            beginRemoveRows(parentIndex, first, last);
            node->visible.remove(first, last - first + 1);
            renumber(node, first);
            endRemoveRows();
            last = first - 1;
        }
    } else {
        node->visible.erase(std::remove_if(node->visible.begin(), node->visible.end(),
                                           [&](EntityModelItem* item) { return matched.contains(item); }),
                            node->visible.end());
        renumber(node, 0);
    }
    auto& children = node->children;
    QList<EntityModelItem*> leaving;
    for (auto& child : children) {
        if (matched.contains(child.get()))
            leaving.append(child.get());
    }
    itemsAboutToBeRemoved(leaving);
    for (EntityModelItem* child : leaving)
        unregister(child);
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [&](const std::unique_ptr<EntityModelItem>& child) {
                                      return matched.contains(child.get());
                                  }),
                   children.end());
    itemsRemoved();
}

void EntityModel::removeEntity(const EntityPtr& entity, const QModelIndex& parent)
{
    removeEntitiesGeneric({entity}, parent);
}

void EntityModel::removeEntitiesGeneric(const EntityList& entities, const QModelIndex& parent)
{
    QSet<const db::Entity*> objects;
    QSet<QPair<int, int>> keys;
    for (const EntityPtr& entity : entities) {
        if (!entity)
            continue;
        objects.insert(entity.get());
        keys.insert({typeKey(*entity), entity->getId()});
    }
    if (objects.isEmpty())
        return;
    removeChildrenIf(itemFor(parent), [&](const EntityModelItem& item) {
        return item.isEntity()
               && (objects.contains(item.entityPtr.get())
                   || keys.contains({typeKey(*item.entityPtr), item.entityPtr->getId()}));
    });
}

void EntityModel::clearEntities(const QModelIndex& parent)
{
    clearEntitiesBelow(itemFor(parent));
}

void EntityModel::clearEntitiesBelow(EntityModelItem* node)
{
    for (auto& child : node->children) {
        if (!child->isEntity())
            clearEntitiesBelow(child.get());
    }
    removeChildrenIf(node, [](const EntityModelItem& item) { return item.isEntity(); });
}

void EntityModel::clearItems(const QModelIndex& parent)
{
    removeChildrenIf(itemFor(parent), [](const EntityModelItem&) { return true; });
}

QModelIndex EntityModel::indexOfAuxItem(int auxId, const QModelIndex& parent) const
{
    const EntityModelItem* node = itemFor(parent);
    for (const auto& child : node->children) {
        if (!child->isEntity() && child->auxId == auxId)
            return indexOfItem(child.get());
    }
    return {};
}

void EntityModel::removeAuxItem(int auxId, const QModelIndex& parent)
{
    removeChildrenIf(itemFor(parent),
                     [auxId](const EntityModelItem& item) { return !item.isEntity() && item.auxId == auxId; });
}

EntityModel::EntityPtr EntityModel::getEntity(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return {};
    return itemFor(index)->entityPtr;
}

EntityModelItem* EntityModel::item(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return nullptr;
    return itemFor(index);
}

bool EntityModel::isShown(const EntityModelItem* item) const
{
    for (; item && item != root.get(); item = item->parentItem) {
        if (item->visibleRow < 0)
            return false;
    }
    return true;
}

bool EntityModel::isBelow(const EntityModelItem* item, const EntityModelItem* ancestor)
{
    for (const EntityModelItem* p = item->parentItem; p; p = p->parentItem) {
        if (p == ancestor)
            return true;
    }
    return false;
}

QList<EntityModelItem*> EntityModel::itemsOfEntity(const EntityPtr& entity) const
{
    QList<EntityModelItem*> found = entityItems.values(entity.get());
    // Another object of the same entity (a reloaded manager hands out new ones); an entity without
    // an id is only ever itself.
    if (!found.isEmpty() || entity->getId() == 0)
        return found;
    const int type = typeKey(*entity);
    const int id = entity->getId();
    for (auto it = entityItems.cbegin(); it != entityItems.cend(); ++it) {
        const db::Entity* held = it.key();
        if (typeKey(*held) == type && held->getId() == id)
            found.append(it.value());
    }
    return found;
}

QModelIndex EntityModel::indexOfEntity(const EntityPtr& entity, const QModelIndex& parent) const
{
    if (!entity)
        return {};
    const EntityModelItem* node = itemFor(parent);
    QList<EntityModelItem*> found = itemsOfEntity(entity);
    // Model order: the first in depth-first order wins.
    EntityModelItem* best = nullptr;
    if (found.size() == 1) {
        best = found.front();
        if (!isBelow(best, node) || best->visibleRow < 0)
            best = nullptr;
    } else if (!found.isEmpty()) {
        const QSet<EntityModelItem*> candidates(found.begin(), found.end());
        std::function<bool(const EntityModelItem*)> walk = [&](const EntityModelItem* current) {
            for (EntityModelItem* child : current->visible) {
                if (candidates.contains(child)) {
                    best = child;
                    return true;
                }
                if (walk(child))
                    return true;
            }
            return false;
        };
        walk(node);
    }
    if (!best)
        return {};
    for (const EntityModelItem* p = best->parentItem; p && p != root.get(); p = p->parentItem) {
        if (p->visibleRow < 0)
            return {};
    }
    return indexOfItem(best);
}

void EntityModel::forEachItem(const EntityModelItem* node, const std::function<void(EntityModelItem*)>& visit) const
{
    for (const auto& child : node->children) {
        visit(child.get());
        forEachItem(child.get(), visit);
    }
}

EntityModel::EntityList EntityModel::getAllEntities(const QModelIndex& parent) const
{
    EntityList result;
    forEachItem(itemFor(parent), [&](EntityModelItem* item) {
        if (item->isEntity())
            result.append(item->entityPtr);
    });
    return result;
}

void EntityModel::emitItemChanged(EntityModelItem* item, const QVector<int>& roles)
{
    const QModelIndex first = indexOfItem(item, 0);
    if (first.isValid())
        emit dataChanged(first, first.sibling(first.row(), columns.size() - 1), roles);
}

void EntityModel::updateEntity(const EntityPtr& entity)
{
    updateEntitiesGeneric({entity}, QModelIndex());
}

void EntityModel::updateEntitiesGeneric(const EntityList& entities, const QModelIndex& parent)
{
    const EntityModelItem* node = itemFor(parent);
    QSet<EntityModelItem*> levels;
    for (const EntityPtr& entity : entities) {
        if (!entity)
            continue;
        for (EntityModelItem* item : itemsOfEntity(entity)) {
            if (node != root.get() && !isBelow(item, node))
                continue;
            emitItemChanged(item);
            levels.insert(item->parentItem);
        }
    }
    if (levels.isEmpty())
        return;
    bool anyFilter = false;
    for (const FilterEntry& entry : filters)
        anyFilter = anyFilter || (entry.filter && !entry.filter->isFilterEmpty());
    if (anyFilter)
        applyFilters();
    for (EntityModelItem* level : levels)
        resortLevel(level);
}

// --- presentation ---

void EntityModel::setLargeRows(bool large)
{
    if (largeRows == large)
        return;
    largeRows = large;
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columns.size() - 1), {Qt::SizeHintRole});
}

void EntityModel::addSupplementaryColumn(db::EntityType type, int position, EntityModelColumn* column)
{
    if (!column->parent())
        column->setParent(this);
    supplementaryColumns.insert({static_cast<int>(type), position}, column);
}

// --- filters ---

bool EntityModel::accepts(const EntityModelItem* item) const
{
    if (!item->isEntity())
        return true;
    for (const FilterEntry& entry : filters) {
        if (entry.filter && !entry.filter->isFilterEmpty() && !entry.filter->filterAcceptsEntity(item->entityPtr))
            return false;
    }
    return true;
}

void EntityModel::addEntityFilter(EntityModelFilter* filter, FilterUpdate update, int column)
{
    if (!filter)
        return;
    filters.append({filter, update, column});
    switch (update) {
    case FilterUpdate::Immediate:
        connect(filter, &EntityModelFilter::changed, this, &EntityModel::invalidateFilter);
        break;
    case FilterUpdate::Deferred:
        connect(filter, &EntityModelFilter::changed, this, &EntityModel::scheduleDeferredFilter);
        break;
    case FilterUpdate::Manual:
        break;
    }
    connect(filter, &QObject::destroyed, this, [this, filter]() {
        filters.erase(std::remove_if(filters.begin(), filters.end(),
                                     [filter](const FilterEntry& entry) { return entry.filter == filter || !entry.filter; }),
                      filters.end());
        applyFilters();
    });
    applyFilters();
}

void EntityModel::removeEntityFilter(EntityModelFilter* filter)
{
    disconnect(filter, nullptr, this, nullptr);
    filters.erase(std::remove_if(filters.begin(), filters.end(),
                                 [filter](const FilterEntry& entry) { return entry.filter == filter; }),
                  filters.end());
    applyFilters();
}

void EntityModel::invalidateFilter()
{
    applyFilters();
}

void EntityModel::scheduleDeferredFilter()
{
    if (deferredFilterPending)
        return;
    deferredFilterPending = true;
    QTimer::singleShot(0, this, [this]() {
        deferredFilterPending = false;
        applyFilters();
    });
}

bool EntityModel::isColumnFiltered(int column) const
{
    for (const FilterEntry& entry : filters) {
        if (entry.column == column && entry.filter && !entry.filter->isFilterEmpty())
            return true;
    }
    return false;
}

int EntityModel::countFilterRuns(const EntityModelItem* node) const
{
    int runs = 0;
    bool inRun = false;
    for (const auto& child : node->children) {
        const bool shown = child->visibleRow >= 0;
        const bool changes = shown != accepts(child.get());
        if (changes && !inRun)
            ++runs;
        inRun = changes;
        if (shown && !changes)
            runs += countFilterRuns(child.get());
        if (runs > MaxFilterRuns)
            return runs;
    }
    return runs;
}

void EntityModel::refilterNode(EntityModelItem* node)
{
    const QModelIndex parentIndex = indexOfItem(node);
    // Rows that leave.
    int last = node->visible.size() - 1;
    while (last >= 0) {
        if (accepts(node->visible[last])) {
            --last;
            continue;
        }
        int first = last;
        while (first > 0 && !accepts(node->visible[first - 1]))
            --first;
        beginRemoveRows(parentIndex, first, last);
        for (int i = first; i <= last; ++i)
            node->visible[i]->visibleRow = -1;
        node->visible.remove(first, last - first + 1);
        renumber(node, first);
        endRemoveRows();
        last = first - 1;
    }
    // Rows that come back, in runs at their place in the model order.
    int position = 0;
    size_t i = 0;
    auto& children = node->children;
    while (i < children.size()) {
        EntityModelItem* child = children[i].get();
        if (child->visibleRow >= 0) {
            position = child->visibleRow + 1;
            ++i;
            continue;
        }
        if (!accepts(child)) {
            ++i;
            continue;
        }
        QVector<EntityModelItem*> run;
        while (i < children.size() && children[i]->visibleRow < 0) {
            if (accepts(children[i].get())) {
                rebuildVisible(children[i].get());
                run.append(children[i].get());
            }
            ++i;
        }
        beginInsertRows(parentIndex, position, position + run.size() - 1);
        for (int k = 0; k < run.size(); ++k)
            node->visible.insert(position + k, run[k]);
        renumber(node, position);
        endInsertRows();
        position += run.size();
    }
    for (EntityModelItem* child : QVector<EntityModelItem*>(node->visible))
        refilterNode(child);
}

void EntityModel::applyFilters()
{
    if (countFilterRuns(root.get()) > MaxFilterRuns) {
        beginResetModel();
        rebuildVisible(root.get());
        endResetModel();
    } else {
        refilterNode(root.get());
    }
    if (!columns.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, columns.size() - 1);
}

// --- editing and dragging ---

void EntityModel::setEntityTypeEditable(db::EntityType type, std::shared_ptr<FieldAccessor> accessor, bool isEditable,
                                        int column, Validator validator)
{
    editable.insert({static_cast<int>(type), column}, {std::move(accessor), isEditable, std::move(validator)});
}

void EntityModel::setEntityTypeDraggable(db::EntityType type, bool draggable)
{
    if (draggable)
        draggableTypes.insert(static_cast<int>(type));
    else
        draggableTypes.remove(static_cast<int>(type));
}

QStringList EntityModel::mimeTypes() const
{
    return {MimeType};
}

Qt::DropActions EntityModel::supportedDragActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

QByteArray EntityModel::encodeItem(const EntityModelItem& item) const
{
    if (item.isEntity())
        return QStringLiteral("E:%1:%2").arg(typeKey(*item.entityPtr)).arg(item.entityPtr->getId()).toUtf8();
    QStringList ids;
    for (const auto& child : item.children) {
        if (child->isEntity())
            ids.append(QString::number(child->entityPtr->getId()));
    }
    return QStringLiteral("A:%1:%2").arg(item.auxId).arg(ids.join(QLatin1Char('|'))).toUtf8();
}

QMimeData* EntityModel::mimeData(const QModelIndexList& indexes) const
{
    QList<QByteArray> items;
    QSet<const EntityModelItem*> seen;
    for (const QModelIndex& index : indexes) {
        const EntityModelItem* current = item(index);
        if (!current || seen.contains(current))
            continue;
        seen.insert(current);
        items.append(encodeItem(*current));
    }
    if (items.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    QByteArray joined;
    for (int i = 0; i < items.size(); ++i) {
        if (i > 0)
            joined.append(';');
        joined.append(items[i]);
    }
    data->setData(MimeType, joined);
    return data;
}

EntityModel::DecodedMimeData EntityModel::decodeMimeData(const QMimeData* data, const EntityManager& entityManager)
{
    DecodedMimeData decoded;
    if (!data || !data->hasFormat(MimeType))
        return decoded;
    const QString text = QString::fromUtf8(data->data(MimeType));
    for (const QString& itemText : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList fields = itemText.split(QLatin1Char(':'));
        if (fields.size() != 3)
            continue;
        bool firstOk = false;
        const int first = fields[1].toInt(&firstOk);
        if (!firstOk)
            continue;
        if (fields[0] == QLatin1String("E")) {
            bool idOk = false;
            const int id = fields[2].toInt(&idOk);
            if (!idOk)
                continue;
            if (EntityPtr entity = entityManager.findEntity(static_cast<db::EntityType>(first), id))
                decoded.first.append(entity);
        } else if (fields[0] == QLatin1String("A")) {
            MimeAuxItem aux;
            aux.auxId = first;
            bool valid = true;
            for (const QString& idText : fields[2].split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
                bool idOk = false;
                aux.entityIds.append(idText.toInt(&idOk));
                valid = valid && idOk;
            }
            if (valid)
                decoded.second.append(aux);
        }
    }
    return decoded;
}

} // namespace orvane::client::core

#include "moc_EntityModel.cpp"
