#pragma once

#include "libs/entity/SubjectField.h"
#include "libs/entity/EntityFieldStore.h"
#include "libs/entity/EntityType.h"

#include <QString>
#include <QVariant>

#include <memory>

namespace orvane::common {
class IEntityService;
}

namespace orvane::db {

// Root of every entity class: type id, type name, id and the field store. An entity held by
// an entity service knows it (active record): persist, update, remove and the link accessors
// of the entity classes go through it.
class Entity : public std::enable_shared_from_this<Entity>
{
public:
    // The id is no entry of the field store; predicates name it with this field.
    inline static const common::SubjectField Id{QStringLiteral("Id")};

    virtual ~Entity();

    virtual EntityType getType() const { return m_type; }
    QString getTypeName() const { return m_typeName; }

    int getId() const { return m_id; }
    void setId(int id) { m_id = id; }
    // Stored by the server: the server's ids are positive.
    bool isPersistent() const { return m_id > 0; }

    EntityFieldStore& fieldStore() { return m_fields; }
    const EntityFieldStore& fieldStore() const { return m_fields; }

    // Copies the other entity's own fields (and its id when `withId`); links are not copied.
    void importFieldsFrom(const Entity& other, bool withId);

    // A copy of the exact class with the same id and fields, held by no service.
    virtual std::shared_ptr<Entity> clone() const;

    // The service that holds the entity (not owned); the service clears it when it lets go.
    void setService(common::IEntityService* service) { m_service = service; }
    common::IEntityService* getService() const { return m_service; }
    void clearService() { m_service = nullptr; }

    // Through the service; without one they throw std::logic_error.
    void persist();
    void update();
    void remove();
    bool isRemoved() const;

    // What a screen attaches to the entity (a row state, a marker for a column): no field, not
    // compared, never sent; copies carry it.
    void setUserData(const QVariant& data) { m_userData = data; }
    QVariant getUserData() const { return m_userData; }

    // Same type, id and field values.
    bool operator==(const Entity& other) const;
    bool operator!=(const Entity& other) const { return !(*this == other); }

protected:
    Entity(EntityType type, const QString& typeName);
    Entity(const Entity& other);
    Entity& operator=(const Entity& other);

    // The service, or std::logic_error naming the operation.
    common::IEntityService& requireService(const char* operation) const;

private:
    EntityType m_type;
    QString m_typeName;
    int m_id = 0;
    EntityFieldStore m_fields;
    common::IEntityService* m_service = nullptr;
    QVariant m_userData;
};

} // namespace orvane::db
