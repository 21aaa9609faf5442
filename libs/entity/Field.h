#pragma once

#include <QString>

namespace orvane::common {

// Descriptor of one named field of an entity or relation class; its name is the key of the
// value in the object's field store.
class Field
{
public:
    // Where a predicate over a link looks the field up: Any tries the linked entity first,
    // then the relation.
    enum class Scope
    {
        Any,
        Subject,
        Relation
    };

    Field() = default;
    explicit Field(const QString& name, Scope scope = Scope::Any)
        : m_name(name)
        , m_scope(scope)
    {
    }
    virtual ~Field() = default;

    QString getFieldName() const { return m_name; }
    Scope getScope() const { return m_scope; }

    bool operator==(const Field& other) const { return m_name == other.m_name && m_scope == other.m_scope; }
    bool operator!=(const Field& other) const { return !(*this == other); }

private:
    QString m_name;
    Scope m_scope = Scope::Any;
};

} // namespace orvane::common
