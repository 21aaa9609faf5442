#include "libs/entity/Relation.h"

#include "libs/entity/TypeRegistry.h"

#include <stdexcept>

namespace orvane::db {

Relation::Relation(RelationType type, const QString& typeName)
    : m_type(type)
    , m_typeName(typeName)
{
}

Relation::~Relation() = default;

std::shared_ptr<Relation> Relation::clone() const
{
    const auto* row = TypeRegistry<Relation, RelationType>::find(m_type);
    if (!row)
        throw std::logic_error("Cannot clone a relation of an unregistered type: "
                               + std::to_string(static_cast<int>(m_type)));
    auto copy = row->create();
    copy->m_id = m_id;
    copy->m_fields = m_fields;
    return copy;
}

bool Relation::operator==(const Relation& other) const
{
    return m_type == other.m_type && m_id == other.m_id && m_fields == other.m_fields;
}

} // namespace orvane::db
