#include "serialization/values/VariantValues.h"

#include "libs/entity/EnumType.h"
#include "libs/serialization/DTOSerializers.h"
#include "libs/serialization/EnumSerializers.h"
#include "serialization/registry/EnumTextConverters.h"
#include "serialization/values/ScalarValues.h"
#include "serialization/values/ValueIO.h"

#include <QMetaType>
#include <QStringList>
#include <QUuid>

#include <cstring>
#include <stdexcept>

namespace orvane::serialization {

namespace variant_detail {

const char* const TypeMember = "type";
const char* const ValueMember = "value";
const char* const NullMember = "null";

std::string typeNameOf(const QVariant& variant)
{
    const char* name = variant.typeName();
    return name ? std::string(name) : std::string();
}

template<class T>
void writeNamedValue(cereal::JSONOutputArchive& ar, const char* name, const T& value)
{
    ar.setNextName(name);
    ar.writeName();
    ar.saveValue(value);
}

template<class T>
T readValueMember(cereal::JSONInputArchive& ar)
{
    T value{};
    ar.setNextName(ValueMember);
    ar.loadValue(value);
    return value;
}

template<class T, class Load>
T readTextMember(cereal::JSONInputArchive& ar, Load load)
{
    T value{};
    ar.setNextName(ValueMember);
    load(ar, value);
    return value;
}

} // namespace variant_detail

QString entityEnumShortName(const QString& typeName)
{
    QString full = typeName;
    if (!full.startsWith(QLatin1String("orvane::"))) {
        if (full.startsWith(QLatin1String("db::")))
            full.prepend(QLatin1String("orvane::"));
        else
            full.prepend(QLatin1String("orvane::db::"));
    }
    return full.mid(12);
}

void saveVariant(cereal::JSONOutputArchive& ar, const QVariant& variant)
{
    using namespace variant_detail;
    const std::string typeName = typeNameOf(variant);
    writeNamedValue(ar, TypeMember, typeName);
    if (variant.isNull()) {
        writeNamedValue(ar, NullMember, true);
        return;
    }
    const int type = variant.userType();
    switch (type) {
    case QMetaType::Bool:
        writeNamedValue(ar, ValueMember, variant.toBool());
        return;
    case QMetaType::Int:
        writeNamedValue(ar, ValueMember, variant.toInt());
        return;
    case QMetaType::UInt:
        writeNamedValue(ar, ValueMember, variant.toUInt());
        return;
    case QMetaType::LongLong:
        writeNamedValue(ar, ValueMember, static_cast<std::int64_t>(variant.toLongLong()));
        return;
    case QMetaType::ULongLong:
        writeNamedValue(ar, ValueMember, static_cast<std::uint64_t>(variant.toULongLong()));
        return;
    case QMetaType::Double:
        writeNamedValue(ar, ValueMember, variant.toDouble());
        return;
    case QMetaType::QString:
        ar.setNextName(ValueMember);
        saveQString(ar, variant.toString());
        return;
    case QMetaType::QByteArray:
        ar.setNextName(ValueMember);
        saveQByteArray(ar, variant.toByteArray());
        return;
    case QMetaType::QDate:
        ar.setNextName(ValueMember);
        saveQDate(ar, variant.toDate());
        return;
    case QMetaType::QTime:
        ar.setNextName(ValueMember);
        saveQTime(ar, variant.toTime());
        return;
    case QMetaType::QDateTime:
        ar.setNextName(ValueMember);
        saveQDateTime(ar, variant.toDateTime());
        return;
    case QMetaType::QUuid:
        ar.setNextName(ValueMember);
        saveQUuid(ar, variant.toUuid());
        return;
    case QMetaType::QVariantMap:
        ar.setNextName(ValueMember);
        ar.startNode();
        saveVariantMap(ar, variant.toMap());
        ar.finishNode();
        return;
    case QMetaType::QVariantList:
        ar.setNextName(ValueMember);
        ar.startNode();
        ar.makeArray();
        for (const QVariant& element : variant.toList()) {
            ar.startNode();
            saveVariant(ar, element);
            ar.finishNode();
        }
        ar.finishNode();
        return;
    case QMetaType::QStringList:
        ar.setNextName(ValueMember);
        ar.startNode();
        ar.makeArray();
        for (const QString& element : variant.toStringList())
            saveQString(ar, element);
        ar.finishNode();
        return;
    default:
        break;
    }
    if (type >= QMetaType::User) {
        auto record = sqnd::serialization::DTOSerializers::qserializers.find(typeName);
        if (record != sqnd::serialization::DTOSerializers::qserializers.end() && record->second) {
            record->second(ar, variant, std::string(ValueMember));
            return;
        }
        auto enumeration = sqnd::serialization::EnumSerializers::qserializers.find(typeName);
        if (enumeration != sqnd::serialization::EnumSerializers::qserializers.end() && enumeration->second) {
            enumeration->second(ar, variant, std::string(ValueMember));
            return;
        }
        const db::EnumType key = db::stringToEnumType(entityEnumShortName(QString::fromStdString(typeName)));
        if (hasEnumTextConverter(key)) {
            ar.setNextName(ValueMember);
            saveQString(ar, enumValueToString(key, variant));
            return;
        }
    }
    throw std::runtime_error("Tried to serialize QVariant with not supported type: " + typeName);
}

void loadVariant(cereal::JSONInputArchive& ar, QVariant& variant)
{
    using namespace variant_detail;
    std::string typeName;
    ar.setNextName(TypeMember);
    ar.loadValue(typeName);
    const int type = QVariant::nameToType(typeName.c_str());

    const char* next = ar.getNodeName();
    if (!next)
        return;
    if (std::strcmp(next, NullMember) == 0) {
        if (type == QMetaType::UnknownType)
            variant = QVariant();
        else if (type >= QMetaType::User)
            variant = QVariant(QMetaType::type(typeName.c_str()), nullptr);
        else
            variant = QVariant(static_cast<QVariant::Type>(type));
        return;
    }
    if (std::strcmp(next, ValueMember) != 0)
        return;

    switch (type) {
    case QMetaType::UnknownType:
        return;
    case QMetaType::Bool:
        variant = readValueMember<bool>(ar);
        return;
    case QMetaType::Int:
        variant = readValueMember<int>(ar);
        return;
    case QMetaType::UInt:
        variant = readValueMember<unsigned>(ar);
        return;
    case QMetaType::LongLong:
        variant = static_cast<qlonglong>(readValueMember<std::int64_t>(ar));
        return;
    case QMetaType::ULongLong:
        variant = static_cast<qulonglong>(readValueMember<std::uint64_t>(ar));
        return;
    case QMetaType::Double:
        variant = readValueMember<double>(ar);
        return;
    case QMetaType::QString:
        variant = readTextMember<QString>(ar, loadQString);
        return;
    case QMetaType::QByteArray:
        variant = readTextMember<QByteArray>(ar, loadQByteArray);
        return;
    case QMetaType::QDate:
        variant = readTextMember<QDate>(ar, loadQDate);
        return;
    case QMetaType::QTime:
        variant = readTextMember<QTime>(ar, loadQTime);
        return;
    case QMetaType::QDateTime:
        variant = readTextMember<QDateTime>(ar, loadQDateTime);
        return;
    case QMetaType::QUuid:
        variant = readTextMember<QUuid>(ar, loadQUuid);
        return;
    case QMetaType::QVariantMap: {
        QMap<QString, QVariant> map;
        ar.setNextName(ValueMember);
        ar.startNode();
        loadVariantMap(ar, map);
        ar.finishNode();
        variant = map;
        return;
    }
    case QMetaType::QVariantList: {
        ar.setNextName(ValueMember);
        ar.startNode();
        cereal::size_type size = 0;
        ar.loadSize(size);
        QVariantList list;
        for (cereal::size_type i = 0; i < size; ++i) {
            QVariant element;
            ar.startNode();
            loadVariant(ar, element);
            ar.finishNode();
            list.append(element);
        }
        ar.finishNode();
        variant = list;
        return;
    }
    case QMetaType::QStringList: {
        ar.setNextName(ValueMember);
        ar.startNode();
        cereal::size_type size = 0;
        ar.loadSize(size);
        QStringList list;
        for (cereal::size_type i = 0; i < size; ++i) {
            QString element;
            loadQString(ar, element);
            list.append(element);
        }
        ar.finishNode();
        variant = list;
        return;
    }
    default:
        break;
    }
    if (type >= QMetaType::User) {
        auto record = sqnd::serialization::DTOSerializers::qdeserializers.find(typeName);
        if (record != sqnd::serialization::DTOSerializers::qdeserializers.end() && record->second) {
            record->second(ar, variant, std::string(ValueMember));
            return;
        }
        auto enumeration = sqnd::serialization::EnumSerializers::qdeserializers.find(typeName);
        if (enumeration != sqnd::serialization::EnumSerializers::qdeserializers.end() && enumeration->second) {
            enumeration->second(ar, variant, std::string(ValueMember));
            return;
        }
        const db::EnumType key = db::stringToEnumType(entityEnumShortName(QString::fromStdString(typeName)));
        if (hasEnumTextConverter(key)) {
            const QString text = readTextMember<QString>(ar, loadQString);
            enumValueFromString(key, variant, text);
            return;
        }
    }
    throw std::runtime_error("Tried to deserialize QVariant with not supported type: " + typeName);
}

void saveVariantMap(cereal::JSONOutputArchive& ar, const QMap<QString, QVariant>& map)
{
    for (const QString& key : distinctKeys(map)) {
        const QByteArray name = key.toUtf8();
        ar.setNextName(name.constData());
        ar.startNode();
        saveVariant(ar, map.value(key));
        ar.finishNode();
    }
}

void loadVariantMap(cereal::JSONInputArchive& ar, QMap<QString, QVariant>& map)
{
    map.clear();
    QMultiMap<QString, QVariant> entries;
    while (const char* member = ar.getNodeName()) {
        const QString key = QString::fromUtf8(member);
        QVariant value;
        ar.startNode();
        loadVariant(ar, value);
        ar.finishNode();
        entries.insert(key, value); // a key named twice keeps both entries
    }
    map = entries;
}

} // namespace orvane::serialization
