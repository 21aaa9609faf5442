#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace orvane::db {
class Entity;
}

namespace orvane::client::core {

// One column of an entity model: its header and what it shows for an entity row.
class EntityModelColumn : public QObject
{
    Q_OBJECT

public:
    using EntityPtr = std::shared_ptr<db::Entity>;

    explicit EntityModelColumn(const QString& title, QObject* parent = nullptr);
    EntityModelColumn(const QString& title, const QIcon& icon, QObject* parent);

    QString getTitle() const { return title; }
    void setTitle(const QString& newTitle) { title = newTitle; }
    QIcon getIcon() const { return icon; }

    // The cell of an entity row for a role; an invalid variant for roles the column leaves alone.
    virtual QVariant data(const EntityPtr& entity, int role) const = 0;
    // What the model sorts the column by; by default the display text.
    virtual QVariant sortValue(const EntityPtr& entity) const;
    virtual bool isSortable() const { return true; }
    virtual QVariant headerData(int role) const;

private:
    QString title;
    QIcon icon;
};

} // namespace orvane::client::core
