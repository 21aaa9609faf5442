#pragma once

#include "libs/entity/EntityFieldStore.h"
#include "libs/entity/EntityType.h"

#include <QString>

namespace orvane::db {

// Root of every entity class: type id, type name, id and the field store.
class Entity
{
public:
    virtual ~Entity();

    EntityType getType() const { return m_type; }
    QString getTypeName() const { return m_typeName; }

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }

    EntityFieldStore& fieldStore() { return m_fields; }
    const EntityFieldStore& fieldStore() const { return m_fields; }

    bool operator==(const Entity& other) const;
    bool operator!=(const Entity& other) const { return !(*this == other); }

protected:
    Entity(EntityType type, const QString& typeName);
    Entity(const Entity&) = default;
    Entity& operator=(const Entity&) = default;

private:
    EntityType m_type;
    QString m_typeName;
    int m_id = 0;
    EntityFieldStore m_fields;
};

} // namespace orvane::db
