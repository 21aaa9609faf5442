#pragma once

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orvane::db {

// The named field values of one entity or relation. A write that changes a value marks the
// field dirty until clearDirty, so a store can tell which of its objects were edited.
class EntityFieldStore
{
public:
    QVariant getField(const QString& name) const { return m_fields.value(name); }
    void setField(const QString& name, const QVariant& value)
    {
        auto it = m_fields.find(name);
        if (it != m_fields.end() && it.value() == value && it.value().userType() == value.userType())
            return;
        m_fields.insert(name, value);
        m_dirty.insert(name);
    }
    bool hasField(const QString& name) const { return m_fields.contains(name); }
    QStringList fieldNames() const { return m_fields.keys(); }
    const QMap<QString, QVariant>& fields() const { return m_fields; }

    bool isDirty() const { return !m_dirty.isEmpty(); }
    bool isFieldDirty(const QString& name) const { return m_dirty.contains(name); }
    QSet<QString> dirtyFields() const { return m_dirty; }
    void clearDirty() { m_dirty.clear(); }

    // Equal values; which fields are dirty does not count.
    bool operator==(const EntityFieldStore& other) const { return m_fields == other.m_fields; }
    bool operator!=(const EntityFieldStore& other) const { return !(*this == other); }

private:
    QMap<QString, QVariant> m_fields;
    QSet<QString> m_dirty;
};

} // namespace orvane::db
