#pragma once

#include "libs/core/columns/EntityModelColumn.h"
#include "libs/core/columns/FieldDisplay.h"
#include "libs/entity/Field.h"

#include <memory>
#include <type_traits>

namespace orvane::client::core {

// A column that shows one value per row through a display policy.
class AbstractFieldColumn : public EntityModelColumn
{
    Q_OBJECT

public:
    using DisplayPtr = std::shared_ptr<const FieldDisplay>;
    using StringDisplay = core::StringDisplay;
    using StringDisplayWithPlacholder = core::StringDisplayWithPlacholder;
    using LocalizedStringDisplay = core::LocalizedStringDisplay;
    using NumericDisplay = core::NumericDisplay;
    using NumericWithSuffixDisplay = core::NumericWithSuffixDisplay;
    using BooleanDisplay = core::BooleanDisplay;
    using DateDisplay = core::DateDisplay;
    using DateTimeDisplay = core::DateTimeDisplay;
    using EnumDisplayBase = core::EnumDisplayBase;
    template<class E>
    using EnumDisplay = core::EnumDisplay<E>;
    using CardNumberDisplay = core::CardNumberDisplay;
    using ColorDisplay = core::ColorDisplay;
    using CustomDisplay = core::CustomDisplay;

    template<class D>
    using IfDisplay = std::enable_if_t<std::is_base_of<FieldDisplay, D>::value, int>;

    // A shared copy of a display policy.
    template<class D, IfDisplay<D> = 0>
    static DisplayPtr share(const D& display)
    {
        return std::make_shared<D>(display);
    }

    AbstractFieldColumn(const QString& title, const QIcon& icon, DisplayPtr display, QObject* parent);

    QVariant data(const EntityPtr& entity, int role) const override;
    QVariant sortValue(const EntityPtr& entity) const override;
    DisplayPtr getDisplay() const { return display; }

    // A field's value: the entity's id for Entity::Id, otherwise the field store's entry.
    static QVariant readField(const db::Entity& entity, const common::Field& field);

protected:
    virtual QVariant fieldValue(const EntityPtr& entity) const = 0;

private:
    DisplayPtr display;
};

} // namespace orvane::client::core
