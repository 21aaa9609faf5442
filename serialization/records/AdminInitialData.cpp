#include "serialization/records/AdminInitialData.h"

#include "libs/serialization/PolymorphicPointer.h"

#include <stdexcept>

namespace orvane::common {

std::shared_ptr<AdminInitialData> loadAdminInitialDataPointer(cereal::JSONInputArchive& ar)
{
    std::uint32_t kind = 0;
    ar(cereal::make_nvp("polymorphic_id", kind));
    if (kind == 0)
        return nullptr;
    if (kind & sqnd::serialization::ExactTypeBit) {
        return sqnd::serialization::loadPointerWrapper<AdminInitialData>(
            ar, [] { return std::make_shared<AdminInitialData>(); },
            [](cereal::JSONInputArchive&, AdminInitialData&) {
                throw std::runtime_error(
                    "This struct is prevented from being deserialized as it's used by mobile clients only.");
            });
    }
    return sqnd::serialization::loadPolymorphicPointer<AdminInitialData>(ar); // reads "polymorphic_id" again
}

} // namespace orvane::common
