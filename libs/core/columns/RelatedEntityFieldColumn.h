#pragma once

#include "libs/core/columns/AbstractFieldColumn.h"

#include <functional>

namespace orvane::client::core {

// A field of an entity reached from the row's entity (its card status, its department); the
// empty text stands in when the row reaches none.
class RelatedEntityFieldColumn : public AbstractFieldColumn
{
    Q_OBJECT

public:
    using RelatedEntity = std::function<EntityPtr(const EntityPtr& entity)>;

    RelatedEntityFieldColumn(const QString& title, const common::Field& field, DisplayPtr display,
                             RelatedEntity related, const QString& emptyText, QObject* parent = nullptr,
                             const QIcon& icon = QIcon());

    template<class D, IfDisplay<D> = 0>
    RelatedEntityFieldColumn(const QString& title, const common::Field& field, const D& display,
                             RelatedEntity related, const QString& emptyText, QObject* parent = nullptr,
                             const QIcon& icon = QIcon())
        : RelatedEntityFieldColumn(title, field, share(display), std::move(related), emptyText, parent, icon)
    {
    }

    QVariant data(const EntityPtr& entity, int role) const override;
    QVariant sortValue(const EntityPtr& entity) const override;

protected:
    QVariant fieldValue(const EntityPtr& entity) const override;

private:
    common::Field field;
    RelatedEntity related;
    QString emptyText;
};

} // namespace orvane::client::core
