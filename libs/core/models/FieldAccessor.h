#pragma once

#include <QVariant>

#include <memory>

namespace orvane::db {
class Entity;
}

namespace orvane::client::core {

// Reads and writes the value that an editable cell of an entity row stands for.
class FieldAccessor
{
public:
    virtual ~FieldAccessor() = default;
    virtual QVariant read(const std::shared_ptr<db::Entity>& entity) const = 0;
    virtual void write(const std::shared_ptr<db::Entity>& entity, const QVariant& value) const = 0;
};

} // namespace orvane::client::core
