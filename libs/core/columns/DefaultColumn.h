#pragma once

#include "libs/core/columns/EntityModelColumn.h"

namespace orvane::client::core {

// The model's own presentation of an entity: its name-like field, whatever its type.
// Mode 0 shows the name and, as tool tip, the entity's type; mode 1 shows the name alone.
class DefaultColumn : public EntityModelColumn
{
    Q_OBJECT

public:
    DefaultColumn(const QString& title, int mode, QObject* parent = nullptr);

    QVariant data(const EntityPtr& entity, int role) const override;
    int getMode() const { return mode; }

    // The first non-empty of DisplayName, Name, FullName, Username, Number, Code; else
    // "<type name> <id>".
    static QString defaultText(const db::Entity& entity);

private:
    int mode;
};

} // namespace orvane::client::core
