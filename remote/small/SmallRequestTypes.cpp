#include "remote/small/SmallRequestTypes.h"

#include "libs/serialization/PolymorphicPointer.h"
#include "serialization/values/DataSetSerialization.h"
#include "serialization/values/ValueIO.h"

#include <string>

namespace orvane::remote::small::request_form_detail {

void throwWriteOnly(const char* what)
{
    throw std::logic_error(std::string("The ") + what + " form is written only");
}

void writePredicate(cereal::JSONOutputArchive& ar, const common::Predicate& predicate)
{
    using common::Predicate;
    ar.setNextName("kind");
    switch (predicate.getKind()) {
    case Predicate::Kind::Constant:
        serialization::writeValue(ar, QStringLiteral("Constant"));
        ar.setNextName("value");
        serialization::writeValue(ar, predicate.isAlwaysTrue());
        break;
    case Predicate::Kind::Comparison:
        serialization::writeValue(ar, QStringLiteral("Comparison"));
        ar.setNextName("operator");
        serialization::writeValue(ar, static_cast<int>(predicate.getOperator()));
        ar.setNextName("field");
        serialization::writeValue(ar, predicate.getField().getFieldName());
        ar.setNextName("scope");
        serialization::writeValue(ar, static_cast<int>(predicate.getField().getScope()));
        ar.setNextName("value");
        serialization::writeValue(ar, predicate.getValue());
        break;
    case Predicate::Kind::Composite:
        serialization::writeValue(ar, QStringLiteral("Composite"));
        ar.setNextName("compositor");
        serialization::writeValue(ar, static_cast<int>(predicate.getCompositor()));
        ar.setNextName("predicates");
        ar.startNode();
        ar.makeArray();
        for (const Predicate& part : predicate.getPredicates()) {
            ar.startNode();
            writePredicate(ar, part);
            ar.finishNode();
        }
        ar.finishNode();
        break;
    }
    if (predicate.hasContext()) {
        ar.setNextName("context");
        serialization::writeValue(ar, predicate.getContext());
    }
}

void writeAdministratorPointer(cereal::JSONOutputArchive& ar, const std::shared_ptr<db::Administrator>& administrator)
{
    using namespace sqnd::serialization;
    if (administrator && typeid(*administrator) == typeid(db::Administrator)) {
        ar(cereal::make_nvp("polymorphic_id", ExactTypeBit));
        savePointerWrapper(ar, administrator, [](cereal::JSONOutputArchive& a, const db::Administrator& admin) {
            serialization::saveEntityMembers(a, admin);
        });
        return;
    }
    savePolymorphicPointer<db::Entity>(ar, std::shared_ptr<db::Entity>(administrator));
}

void writeLockResources(cereal::JSONOutputArchive& ar, const common::ResourceLockMap& resources)
{
    ar.makeArray();
    for (auto it = resources.constBegin(); it != resources.constEnd(); ++it) {
        ar.startNode();
        ar.setNextName("key");
        ar.startNode();
        ar.setNextName("targetType");
        serialization::writeValue(ar, common::LockableResource::targetTypeName(it.key().targetType));
        ar.setNextName("targetSet");
        serialization::saveQString(ar, db::toString(it.key().targetSet));
        ar.setNextName("targetId");
        serialization::writeValue(ar, it.key().targetId);
        ar.finishNode();
        ar.setNextName("value");
        serialization::writeValue(ar, it.value());
        ar.finishNode();
    }
}

} // namespace orvane::remote::small::request_form_detail
