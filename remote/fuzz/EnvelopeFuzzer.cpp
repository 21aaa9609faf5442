// libFuzzer target over the reply-envelope reader: whole replies as the envelope call decodes
// them, for a data-set result, a list result, a keyed-map result and a result-less method,
// and the push form of a pushed message.
#include "libs/common/DataSet.h"
#include "libs/entity/ModelDescriptors.h"
#include "remote/core/Envelope.h"
#include "remote/core/FromJson.h"
#include "remote/records/registerRemoteTypes.h"
#include "serialization/registry/TypeCatalogue.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>

namespace {

void envelopeFuzzSetUp()
{
    orvane::db::ModelDescriptors::staticInit();
    orvane::serialization::registerSerializationTypes();
    orvane::remote::registerRemoteTypes();
}

template<class T>
void envelopeFuzzRead(const QString& text)
{
    try {
        (void)orvane::remote::fromJson<orvane::remote::Envelope<T>>(text);
    } catch (const std::exception&) {
        // Undecodable replies are expected; only crashes and sanitizer reports count.
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = (envelopeFuzzSetUp(), true);
    (void)ready;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));
    envelopeFuzzRead<std::shared_ptr<orvane::common::DataSet>>(text);
    envelopeFuzzRead<QList<int>>(text);
    envelopeFuzzRead<QMap<QDate, QMap<int, int>>>(text);
    envelopeFuzzRead<void>(text);
    try {
        (void)orvane::remote::fromJson<QVariantMap>(text, QStringLiteral("signal"));
    } catch (const std::exception&) {
    }
    return 0;
}
