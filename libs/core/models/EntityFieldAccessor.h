#pragma once

#include "libs/core/models/FieldAccessor.h"
#include "libs/entity/Entity.h"
#include "libs/entity/Field.h"

namespace orvane::client::core {

// One named field of an entity of class T, read from and written to its field store.
template<class T>
class EntityFieldAccessor : public FieldAccessor
{
public:
    explicit EntityFieldAccessor(const common::Field& field)
        : field(field)
    {
    }

    QVariant read(const std::shared_ptr<db::Entity>& entity) const override
    {
        return entity ? entity->fieldStore().getField(field.getFieldName()) : QVariant();
    }
    void write(const std::shared_ptr<db::Entity>& entity, const QVariant& value) const override
    {
        if (entity)
            entity->fieldStore().setField(field.getFieldName(), value);
    }

private:
    common::Field field;
};

} // namespace orvane::client::core
