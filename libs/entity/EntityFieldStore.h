#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orvane::db {

// The named field values of one entity or relation.
class EntityFieldStore
{
public:
    QVariant getField(const QString& name) const { return m_fields.value(name); }
    void setField(const QString& name, const QVariant& value) { m_fields.insert(name, value); }
    bool hasField(const QString& name) const { return m_fields.contains(name); }
    QStringList fieldNames() const { return m_fields.keys(); }
    const QMap<QString, QVariant>& fields() const { return m_fields; }

    bool operator==(const EntityFieldStore& other) const { return m_fields == other.m_fields; }
    bool operator!=(const EntityFieldStore& other) const { return !(*this == other); }

private:
    QMap<QString, QVariant> m_fields;
};

} // namespace orvane::db
