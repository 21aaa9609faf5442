#include "serialization/values/ValueIO.h"

#include <QtGlobal>

namespace orvane::serialization {

void throwInvalidMapKey(const std::string& name)
{
    throw cereal::Exception("Invalid map key: " + name);
}

void throwOutOfRange16(unsigned value)
{
    throw cereal::Exception("Value out of the 16-bit range: " + std::to_string(value));
}

void warnDroppedEnumName(const std::string& name, const char* enumType)
{
    qWarning().noquote() << "Dropped unknown name" << QString::fromStdString(name) << "from a list of"
                         << QString::fromLatin1(enumType ? enumType : "");
}

int mapKeyFromName(const std::string& name, int*)
{
    bool ok = false;
    const int key = QString::fromUtf8(name.data(), static_cast<int>(name.size())).toInt(&ok, 10);
    if (!ok)
        throwInvalidMapKey(name);
    return key;
}

QDate mapKeyFromName(const std::string& name, QDate*)
{
    const QDate key = QDate::fromString(QString::fromUtf8(name.data(), static_cast<int>(name.size())),
                                        QStringLiteral("yyyy-MM-dd"));
    if (!key.isValid())
        throwInvalidMapKey(name);
    return key;
}

std::string mapKeyToName(db::EntityType key)
{
    return db::toString(key).toUtf8().toStdString();
}

db::EntityType mapKeyFromName(const std::string& name, db::EntityType*)
{
    const db::EntityType type = db::stringToEntityType(QString::fromUtf8(name.data(), static_cast<int>(name.size())));
    if (type == db::EntityType::Invalid)
        throwInvalidMapKey(name);
    return type;
}

} // namespace orvane::serialization
