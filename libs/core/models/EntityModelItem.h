#pragma once

#include <QIcon>
#include <QStringList>
#include <QVector>

#include <memory>
#include <vector>

namespace orvane::db {
class Entity;
}

namespace orvane::client::core {

class EntityModel;

// One node of an entity model: an entity row or an aux item (heading texts per column, an id
// and an icon). A node holds all its children in model order and, apart, the ones the model's
// filters let through, which are the rows the views see.
class EntityModelItem
{
public:
    using EntityPtr = std::shared_ptr<db::Entity>;

    EntityModelItem() = default;
    EntityModelItem(EntityPtr entity, EntityModelItem* parent);
    EntityModelItem(const QStringList& texts, int auxId, const QIcon& icon, EntityModelItem* parent);

    bool isEntity() const { return static_cast<bool>(entityPtr); }
    bool isAuxItem() const { return !entityPtr && parentItem; }
    EntityPtr entity() const { return entityPtr; }
    int getAuxId() const { return auxId; }
    QStringList getTexts() const { return texts; }
    QIcon getIcon() const { return icon; }
    EntityModelItem* parent() const { return parentItem; }

    int childCount() const { return static_cast<int>(children.size()); }
    EntityModelItem* child(int i) const { return children[static_cast<size_t>(i)].get(); }
    // Visible rows only.
    int visibleCount() const { return visible.size(); }
    EntityModelItem* visibleChild(int row) const { return visible.value(row); }
    // Row among the parent's visible children; -1 while hidden.
    int row() const { return visibleRow; }

    Qt::CheckState getCheckState() const { return checkState; }
    bool isCheckable() const { return checkable; }
    bool isEnabled() const { return enabled; }

private:
    friend class EntityModel;
    friend class CheckableEntityModel;

    EntityPtr entityPtr;
    QStringList texts;
    int auxId = 0;
    QIcon icon;
    EntityModelItem* parentItem = nullptr;
    std::vector<std::unique_ptr<EntityModelItem>> children;
    QVector<EntityModelItem*> visible;
    int visibleRow = -1;
    bool accessed = false;
    Qt::CheckState checkState = Qt::Unchecked;
    bool checkable = true;
    bool enabled = true;
};

} // namespace orvane::client::core
