#pragma once

#include <QObject>

#include <memory>

namespace orvane::db {
class Entity;
}

namespace orvane::client::core {

// A test on the entity rows of an entity model. The model shows an entity row only while every
// non-empty filter accepts it; a filter announces that its answers changed with `changed`.
class EntityModelFilter : public QObject
{
    Q_OBJECT

public:
    explicit EntityModelFilter(QObject* parent = nullptr);

    virtual bool filterAcceptsEntity(const std::shared_ptr<db::Entity>& entity) const = 0;
    // An empty filter accepts everything and is skipped.
    virtual bool isFilterEmpty() const = 0;

signals:
    void changed();
};

// How a model follows a filter's `changed`.
enum class FilterUpdate : int
{
    // Re-filter at once.
    Immediate = 0,
    // Re-filter once, on the next turn of the event loop, however often the filter changed.
    Deferred = 1,
    // Only when the model's invalidateFilter is called.
    Manual = 2,
};

} // namespace orvane::client::core
