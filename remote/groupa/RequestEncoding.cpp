#include "remote/groupa/RequestEncoding.h"

#include "libs/serialization/PolymorphicPointer.h"
#include "serialization/values/ScalarValues.h"

#include <typeinfo>

namespace orvane::remote::groupa {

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

} // namespace orvane::remote::groupa
