#pragma once

#include "libs/core/columns/AbstractFieldColumn.h"

#include <functional>

namespace orvane::db {
class Relation;
}

namespace orvane::client::core {

// A field of a relation reached from the row's entity (the relation that links a door to its
// profile); the empty text stands in when there is none.
class RelationFieldColumn : public AbstractFieldColumn
{
    Q_OBJECT

public:
    using RelationPtr = std::shared_ptr<db::Relation>;
    using RelationOf = std::function<RelationPtr(const EntityPtr& entity)>;

    RelationFieldColumn(const QString& title, const common::Field& field, DisplayPtr display, RelationOf relation,
                        const QString& emptyText, QObject* parent = nullptr);

    template<class D, IfDisplay<D> = 0>
    RelationFieldColumn(const QString& title, const common::Field& field, const D& display, RelationOf relation,
                        const QString& emptyText, QObject* parent = nullptr)
        : RelationFieldColumn(title, field, share(display), std::move(relation), emptyText, parent)
    {
    }

    QVariant data(const EntityPtr& entity, int role) const override;
    QVariant sortValue(const EntityPtr& entity) const override;

protected:
    QVariant fieldValue(const EntityPtr& entity) const override;

private:
    common::Field field;
    RelationOf relation;
    QString emptyText;
};

} // namespace orvane::client::core
