#include "remote/groupu/GroupURequestTypes.h"

#include "remote/small/SmallRequestTypes.h"
#include "serialization/values/ValueIO.h"

namespace orvane::remote::groupu {

using serialization::SerializationStage;

serialization::FieldEntry<cereal::JSONOutputArchive> memberEntry(const char* name, const PredicateOrAll& value)
{
    const PredicateOrAll* source = &value;
    return {name, [source](cereal::JSONOutputArchive& ar, const char* memberName, SerializationStage stage) {
                if (stage != SerializationStage::Process || source->value == common::ConstantPredicate::All)
                    return;
                ar.setNextName(memberName);
                ar.startNode();
                small::request_form_detail::writePredicate(ar, source->value);
                ar.finishNode();
            }};
}

serialization::FieldEntry<cereal::JSONOutputArchive> memberEntry(const char* name,
                                                                   const QueryMethodOrHideDeleted& value)
{
    const QueryMethodOrHideDeleted* source = &value;
    return {name, [source](cereal::JSONOutputArchive& ar, const char* memberName, SerializationStage stage) {
                if (stage != SerializationStage::Process || source->value == common::EntityQueryMethod::CurrentOnly)
                    return;
                ar.setNextName(memberName);
                serialization::saveQString(ar, QStringLiteral("ShowDeleted"));
            }};
}

} // namespace orvane::remote::groupu
