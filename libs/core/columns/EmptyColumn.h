#pragma once

#include "libs/core/columns/EntityModelColumn.h"

namespace orvane::client::core {

// A column with a header and no content of its own: a place for a delegate's buttons.
class EmptyColumn : public EntityModelColumn
{
    Q_OBJECT

public:
    explicit EmptyColumn(const QString& title, QObject* parent = nullptr);

    QVariant data(const EntityPtr& entity, int role) const override;
    bool isSortable() const override { return false; }
};

} // namespace orvane::client::core
