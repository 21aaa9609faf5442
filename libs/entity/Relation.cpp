#include "libs/entity/Relation.h"

namespace orvane::db {

Relation::Relation(RelationType type, const QString& typeName)
    : m_type(type)
    , m_typeName(typeName)
{
}

Relation::~Relation() = default;

bool Relation::operator==(const Relation& other) const
{
    return m_type == other.m_type && m_id == other.m_id && m_fields == other.m_fields;
}

} // namespace orvane::db
