#pragma once

#include "libs/common/ICloneable.h"
#include "libs/serialization/Json.h"

#include <QMetaType>

#include <memory>

namespace orvane::common {

// The initial data of the mobile clients' administrators. Only classes derived from it carry
// data; this client never reads one of the class itself.
struct AdminInitialData : public ICloneable<AdminInitialData>
{
    std::unique_ptr<AdminInitialData> clone() const override { return std::make_unique<AdminInitialData>(*this); }
};

// A pointer in the polymorphic pointer form: "polymorphic_id" 0 is none, a class derived from
// AdminInitialData is read through its registration; an object of the class itself is refused.
std::shared_ptr<AdminInitialData> loadAdminInitialDataPointer(cereal::JSONInputArchive& ar);
inline std::shared_ptr<AdminInitialData> loadPointer(cereal::JSONInputArchive& ar, AdminInitialData*)
{
    return loadAdminInitialDataPointer(ar);
}

} // namespace orvane::common

Q_DECLARE_METATYPE(std::shared_ptr<orvane::common::AdminInitialData>)
