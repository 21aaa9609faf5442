#pragma once

#include "libs/core/columns/DefaultColumn.h"

#include <functional>

namespace orvane::client::core {

// The default presentation of an entity reached from the row's entity; the empty text when the
// row reaches none.
class RelatedEntityDefaultColumn : public DefaultColumn
{
    Q_OBJECT

public:
    using RelatedEntity = std::function<EntityPtr(const EntityPtr& entity)>;

    RelatedEntityDefaultColumn(const QString& title, RelatedEntity related, const QString& emptyText, int mode,
                               QObject* parent = nullptr);

    QVariant data(const EntityPtr& entity, int role) const override;

private:
    RelatedEntity related;
    QString emptyText;
};

} // namespace orvane::client::core
