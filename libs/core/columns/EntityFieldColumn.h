#pragma once

#include "libs/core/columns/AbstractFieldColumn.h"

namespace orvane::client::core {

// A field of the row's own entity.
class EntityFieldColumn : public AbstractFieldColumn
{
    Q_OBJECT

public:
    EntityFieldColumn(const QString& title, const QIcon& icon, const common::Field& field, DisplayPtr display,
                      QObject* parent = nullptr);
    EntityFieldColumn(const QString& title, const common::Field& field, DisplayPtr display, QObject* parent = nullptr);

    template<class D, IfDisplay<D> = 0>
    EntityFieldColumn(const QString& title, const common::Field& field, const D& display, QObject* parent = nullptr)
        : EntityFieldColumn(title, QIcon(), field, share(display), parent)
    {
    }
    template<class D, IfDisplay<D> = 0>
    EntityFieldColumn(const QString& title, const QIcon& icon, const common::Field& field, const D& display,
                      QObject* parent = nullptr)
        : EntityFieldColumn(title, icon, field, share(display), parent)
    {
    }

    common::Field getField() const { return field; }

protected:
    QVariant fieldValue(const EntityPtr& entity) const override;

private:
    common::Field field;
};

} // namespace orvane::client::core
