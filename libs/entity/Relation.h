#pragma once

#include "libs/entity/EntityFieldStore.h"
#include "libs/entity/RelationType.h"

#include <QString>

#include <memory>

namespace orvane::db {

// Root of every relation class: type id, type name, id and the field store.
class Relation
{
public:
    virtual ~Relation();

    virtual RelationType getType() const { return m_type; }
    QString getTypeName() const { return m_typeName; }

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }

    EntityFieldStore& fieldStore() { return m_fields; }
    const EntityFieldStore& fieldStore() const { return m_fields; }

    // A copy of the exact class with the same id and fields.
    virtual std::shared_ptr<Relation> clone() const;

    bool operator==(const Relation& other) const;
    bool operator!=(const Relation& other) const { return !(*this == other); }

protected:
    Relation(RelationType type, const QString& typeName);
    Relation(const Relation&) = default;
    Relation& operator=(const Relation&) = default;

private:
    RelationType m_type;
    QString m_typeName;
    int m_id = 0;
    EntityFieldStore m_fields;
};

} // namespace orvane::db
