#include "serialization/values/ScalarValues.h"

namespace {
const char* const scalarValuesNullBytes = "<NULL>";
const QString scalarValuesTimeFormat = QStringLiteral("hh:mm:ss.zzz");
const QString scalarValuesDateTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz");
const QString scalarValuesDateTimeSecondsFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

std::string scalarValuesUtf8(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}
} // namespace

std::string save_minimal(const cereal::JSONOutputArchive&, const QString& value)
{
    return scalarValuesUtf8(value);
}

std::string save_minimal(const cereal::JSONOutputArchive&, const QByteArray& value)
{
    if (value.isNull())
        return scalarValuesNullBytes;
    const QByteArray base64 = value.toBase64();
    return std::string(base64.constData(), static_cast<std::size_t>(base64.size()));
}

std::string save_minimal(const cereal::JSONOutputArchive&, const QUuid& value)
{
    return scalarValuesUtf8(value.toString());
}

std::string save_minimal(const cereal::JSONOutputArchive&, const QDate& value)
{
    return scalarValuesUtf8(value.isValid() ? value.toString(Qt::ISODate) : QString());
}

std::string save_minimal(const cereal::JSONOutputArchive&, const QTime& value)
{
    return scalarValuesUtf8(value.isValid() ? value.toString(scalarValuesTimeFormat) : QString());
}

std::string save_minimal(const cereal::JSONOutputArchive&, const QDateTime& value)
{
    return scalarValuesUtf8(value.isValid() ? value.toString(scalarValuesDateTimeFormat) : QString());
}

void load_minimal(const cereal::JSONInputArchive&, QString& value, const std::string& text)
{
    orvane::serialization::valueFromText(text, value);
}

void orvane::serialization::valueFromText(const std::string& text, QString& value)
{
    value = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

void load_minimal(const cereal::JSONInputArchive&, QByteArray& value, const std::string& text)
{
    orvane::serialization::valueFromText(text, value);
}

void orvane::serialization::valueFromText(const std::string& text, QByteArray& value)
{
    if (text == scalarValuesNullBytes) {
        value = QByteArray();
        return;
    }
    value = QByteArray::fromBase64(QByteArray::fromRawData(text.data(), static_cast<int>(text.size())));
    if (value.isNull())
        value = QByteArray(""); // only "<NULL>" gives a null array
}

void load_minimal(const cereal::JSONInputArchive&, QUuid& value, const std::string& text)
{
    orvane::serialization::valueFromText(text, value);
}

void orvane::serialization::valueFromText(const std::string& text, QUuid& value)
{
    value = QUuid::fromString(QLatin1String(text.data(), static_cast<int>(text.size())));
}

void load_minimal(const cereal::JSONInputArchive&, QDate& value, const std::string& text)
{
    orvane::serialization::valueFromText(text, value);
}

void orvane::serialization::valueFromText(const std::string& text, QDate& value)
{
    value = QDate::fromString(QString::fromUtf8(text.data(), static_cast<int>(text.size())), Qt::ISODate);
}

void load_minimal(const cereal::JSONInputArchive&, QTime& value, const std::string& text)
{
    orvane::serialization::valueFromText(text, value);
}

void orvane::serialization::valueFromText(const std::string& text, QTime& value)
{
    value = QTime::fromString(QString::fromUtf8(text.data(), static_cast<int>(text.size())), scalarValuesTimeFormat);
}

void load_minimal(const cereal::JSONInputArchive&, QDateTime& value, const std::string& text)
{
    orvane::serialization::valueFromText(text, value);
}

void orvane::serialization::valueFromText(const std::string& text, QDateTime& value)
{
    const QString string = QString::fromUtf8(text.data(), static_cast<int>(text.size()));
    value = QDateTime::fromString(string, scalarValuesDateTimeFormat);
    if (!value.isValid())
        value = QDateTime::fromString(string, scalarValuesDateTimeSecondsFormat);
    if (!value.isValid())
        value = QDateTime::fromString(string, Qt::ISODate).toLocalTime();
}

namespace orvane::serialization {

void saveText(cereal::JSONOutputArchive& ar, const std::string& text)
{
    ar.writeName();
    ar.saveValue(text);
}

std::string loadText(cereal::JSONInputArchive& ar)
{
    std::string text;
    ar.loadValue(text);
    return text;
}

#define ORVANE_SCALAR_VALUE_IO(Type)                                                       \
    cereal::JSONOutputArchive& save##Type(cereal::JSONOutputArchive& ar, const Type& value) \
    {                                                                                      \
        saveText(ar, save_minimal(ar, value));                                             \
        return ar;                                                                         \
    }                                                                                      \
    cereal::JSONInputArchive& load##Type(cereal::JSONInputArchive& ar, Type& value)        \
    {                                                                                      \
        const std::string text = loadText(ar);                                             \
        load_minimal(ar, value, text);                                                     \
        return ar;                                                                         \
    }

ORVANE_SCALAR_VALUE_IO(QString)
ORVANE_SCALAR_VALUE_IO(QByteArray)
ORVANE_SCALAR_VALUE_IO(QUuid)
ORVANE_SCALAR_VALUE_IO(QDate)
ORVANE_SCALAR_VALUE_IO(QTime)
ORVANE_SCALAR_VALUE_IO(QDateTime)

#undef ORVANE_SCALAR_VALUE_IO

} // namespace orvane::serialization
