#include "serialization/records/EntityTypeText.h"

#include "serialization/values/ScalarValues.h"

namespace orvane::serialization {

void saveEntityTypeText(cereal::JSONOutputArchive& ar, const db::EntityType& type)
{
    saveQString(ar, db::toString(type));
}

db::EntityType loadEntityTypeText(cereal::JSONInputArchive& ar)
{
    QString name;
    loadQString(ar, name);
    return db::stringToEntityType(name);
}

} // namespace orvane::serialization
