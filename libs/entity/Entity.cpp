#include "libs/entity/Entity.h"

#include "libs/entity/IEntityService.h"
#include "libs/entity/TypeRegistry.h"

#include <stdexcept>

namespace orvane::db {

Entity::Entity(EntityType type, const QString& typeName)
    : m_type(type)
    , m_typeName(typeName)
{
}

// A copy belongs to no service until one takes it in.
Entity::Entity(const Entity& other)
    : std::enable_shared_from_this<Entity>()
    , m_type(other.m_type)
    , m_typeName(other.m_typeName)
    , m_id(other.m_id)
    , m_fields(other.m_fields)
    , m_userData(other.m_userData)
{
}

Entity& Entity::operator=(const Entity& other)
{
    m_type = other.m_type;
    m_typeName = other.m_typeName;
    m_id = other.m_id;
    m_fields = other.m_fields;
    m_userData = other.m_userData;
    return *this;
}

Entity::~Entity() = default;

void Entity::importFieldsFrom(const Entity& other, bool withId)
{
    for (auto it = other.m_fields.fields().constBegin(); it != other.m_fields.fields().constEnd(); ++it)
        m_fields.setField(it.key(), it.value());
    if (withId)
        m_id = other.m_id;
}

std::shared_ptr<Entity> Entity::clone() const
{
    const auto* row = TypeRegistry<Entity, EntityType>::find(m_type);
    if (!row)
        throw std::logic_error("Cannot clone an entity of an unregistered type: " + std::to_string(static_cast<int>(m_type)));
    auto copy = row->create();
    copy->m_id = m_id;
    copy->m_fields = m_fields;
    return copy;
}

common::IEntityService& Entity::requireService(const char* operation) const
{
    if (!m_service)
        throw std::logic_error(std::string("Entity::") + operation + " needs an entity service: "
                               + m_typeName.toStdString() + " " + std::to_string(m_id));
    return *m_service;
}

void Entity::persist()
{
    requireService("persist").persist(shared_from_this());
}

void Entity::update()
{
    requireService("update").update(*this);
}

void Entity::remove()
{
    requireService("remove").remove(*this);
}

bool Entity::isRemoved() const
{
    return m_service && m_service->isRemoved(*this);
}

bool Entity::operator==(const Entity& other) const
{
    return m_type == other.m_type && m_id == other.m_id && m_fields == other.m_fields;
}

} // namespace orvane::db
