#include "libs/entity/Entity.h"

namespace orvane::db {

Entity::Entity(EntityType type, const QString& typeName)
    : m_type(type)
    , m_typeName(typeName)
{
}

Entity::~Entity() = default;

bool Entity::operator==(const Entity& other) const
{
    return m_type == other.m_type && m_id == other.m_id && m_fields == other.m_fields;
}

} // namespace orvane::db
