#include "remote/core/RequestEncoding.h"

#include "libs/serialization/PolymorphicPointer.h"
#include "serialization/values/DataSetSerialization.h"
#include "serialization/values/ScalarValues.h"

#include <typeinfo>

namespace orvane::remote::request {

cereal::JSONOutputArchive::Options requestArchiveOptions()
{
    return cereal::JSONOutputArchive::Options(324, cereal::JSONOutputArchive::Options::IndentChar::space, 4);
}

QString encodeFieldTable(const std::function<void(OutputFieldTable&)>& build)
{
    std::stringstream stream;
    {
        cereal::JSONOutputArchive ar(stream, requestArchiveOptions());
        OutputFieldTable table;
        build(table);
        serialization::writeFieldTable(ar, table);
    } // the archive closes the root object only when a member was written
    std::string text = stream.str();
    if (text.empty())
        text = "{\n}";
    return QString::fromStdString(text);
}

QString emptyArgumentsJson()
{
    return encodeFieldTable([](OutputFieldTable&) {});
}

QString toJson(const QUuid& token, const QString& rootName)
{
    std::stringstream stream;
    {
        cereal::JSONOutputArchive ar(stream, requestArchiveOptions());
        const std::string name = rootName.toStdString();
        if (!name.empty())
            ar.setNextName(name.c_str());
        serialization::saveQUuid(ar, token);
    }
    return QString::fromStdString(stream.str());
}

void saveCallbackPointer(cereal::JSONOutputArchive& ar, const std::shared_ptr<common::ICallback>& callback)
{
    using namespace sqnd::serialization;
    if (!callback) {
        ar(cereal::make_nvp("polymorphic_id", std::uint32_t(0)));
        return;
    }
    ar(cereal::make_nvp("polymorphic_id", ExactTypeBit));
    savePointerWrapper(ar, callback, [](cereal::JSONOutputArchive& a, const common::ICallback& c) {
        a.setNextName("token");
        serialization::saveQUuid(a, c.getToken());
    });
}

namespace request_encoding_detail {

template<class T>
void saveExactEntityPointer(cereal::JSONOutputArchive& ar, const std::shared_ptr<T>& entity)
{
    using namespace sqnd::serialization;
    if (!entity) {
        ar(cereal::make_nvp("polymorphic_id", std::uint32_t(0)));
        return;
    }
    if (typeid(*entity) != typeid(T))
        throw cereal::Exception(std::string("Trying to save an unregistered polymorphic type (") + typeid(*entity).name()
                                + ").\nMake sure your type is registered before it is saved.");
    ar(cereal::make_nvp("polymorphic_id", ExactTypeBit));
    savePointerWrapper(ar, entity,
                       [](cereal::JSONOutputArchive& a, const T& e) { serialization::saveEntityMembers(a, e); });
}

} // namespace request_encoding_detail

void saveEntityPointer(cereal::JSONOutputArchive& ar, const std::shared_ptr<db::CalendarDayOffEntry>& entry)
{
    request_encoding_detail::saveExactEntityPointer(ar, entry);
}

void saveEntityPointer(cereal::JSONOutputArchive& ar, const std::shared_ptr<db::WorkTimelineGroup>& group)
{
    request_encoding_detail::saveExactEntityPointer(ar, group);
}

void saveIntKeyedMap(cereal::JSONOutputArchive& ar, const DayOffEntriesByUser& map)
{
    for (const int key : serialization::distinctKeys(map)) {
        const std::string name = serialization::mapKeyToName(key);
        ar.setNextName(name.c_str());
        ar.startNode();
        ar.makeArray();
        for (const auto& entry : map.value(key)) {
            ar.startNode();
            saveEntityPointer(ar, entry);
            ar.finishNode();
        }
        ar.finishNode();
    }
}

void saveMapItems(cereal::JSONOutputArchive& ar, const ReportColumnsByGroup& map)
{
    ar.makeArray();
    for (auto group = map.cbegin(); group != map.cend(); ++group) {
        ar.startNode();
        ar.setNextName("key");
        ar.startNode();
        saveEntityPointer(ar, group.key());
        ar.finishNode();
        ar.setNextName("value");
        ar.startNode();
        ar.makeArray();
        for (auto column = group.value().cbegin(); column != group.value().cend(); ++column) {
            ar.startNode();
            ar.setNextName("key");
            serialization::writeValue(ar, column.key());
            ar.setNextName("value");
            serialization::writeValue(ar, column.value());
            ar.finishNode();
        }
        ar.finishNode();
        ar.finishNode();
    }
}

} // namespace orvane::remote::request
