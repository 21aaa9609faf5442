#include "serialization/values/ReplyStatus.h"

#include "libs/serialization/JsonInput.h"
#include "serialization/values/FieldTable.h"

namespace orvane::serialization {

ReplyStatus loadReplyStatus(const QString& reply)
{
    ReplyStatus status;
    sqnd::serialization::JsonInput input(reply.toUtf8());
    bool codeRead = false;
    FieldTable<cereal::JSONInputArchive> table{
        {"code",
         [&status, &codeRead](cereal::JSONInputArchive& ar, const char* name, SerializationStage stage) {
             if (stage != SerializationStage::Process)
                 return;
             ar.setNextName(name);
             ar.loadValue(status.code);
             codeRead = true;
         }},
        makeField<cereal::JSONInputArchive>("message", status.message),
    };
    readFieldTable(input.archive(), table);
    if (!codeRead) // "{}" or an array is no status, let alone a success
        throw cereal::Exception("JSON Parsing failed - provided NVP (code) not found");
    return status;
}

} // namespace orvane::serialization
