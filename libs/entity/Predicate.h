#pragma once

#include "libs/entity/Field.h"

#include <QList>
#include <QVariant>

namespace orvane::common {

// A condition on entities (and, in the context of a relation handle, on the relation too):
// a comparison of a field with a value, an AND/OR of predicates, or a constant.
class Predicate
{
public:
    enum Operator : int
    {
        LessOrEqual = 4,
        Equal = 5,
        NotEqual = 6,
        Greater = 7,
        GreaterOrEqual = 8,
        In = 15
    };

    enum Compositor : int
    {
        And = 1,
        Or = 2
    };

    enum class Kind
    {
        Constant,
        Comparison,
        Composite
    };

    // The constant predicate that accepts everything.
    Predicate() = default;
    explicit Predicate(bool value)
        : m_constant(value)
    {
    }
    Predicate(Operator op, const Field& field, const QVariant& value)
        : m_kind(Kind::Comparison)
        , m_operator(op)
        , m_field(field)
        , m_value(value)
    {
    }
    Predicate(const Field& field, Operator op, const QVariant& value)
        : Predicate(op, field, value)
    {
    }
    Predicate(Compositor compositor, const QList<Predicate>& predicates)
        : m_kind(Kind::Composite)
        , m_compositor(compositor)
        , m_predicates(predicates)
    {
    }
    virtual ~Predicate() = default;

    Kind getKind() const { return m_kind; }
    Operator getOperator() const { return m_operator; }
    const Field& getField() const { return m_field; }
    const QVariant& getValue() const { return m_value; }
    Compositor getCompositor() const { return m_compositor; }
    const QList<Predicate>& getPredicates() const { return m_predicates; }

    bool isAlwaysTrue() const { return m_kind == Kind::Constant && m_constant; }
    bool isAlwaysFalse() const { return m_kind == Kind::Constant && !m_constant; }
    // The value of a constant predicate as a bool variant; an invalid variant otherwise.
    QVariant getSqlConstValue() const { return m_kind == Kind::Constant ? QVariant(m_constant) : QVariant(); }

    // The same condition, moved onto the relation handle of the given type.
    Predicate inContext(int handleType) const
    {
        Predicate moved(*this);
        moved.m_hasContext = true;
        moved.m_context = handleType;
        return moved;
    }
    bool hasContext() const { return m_hasContext; }
    int getContext() const { return m_context; }

    bool operator==(const Predicate& other) const
    {
        if (m_kind != other.m_kind || m_hasContext != other.m_hasContext || (m_hasContext && m_context != other.m_context))
            return false;
        switch (m_kind) {
        case Kind::Constant:
            return m_constant == other.m_constant;
        case Kind::Comparison:
            return m_operator == other.m_operator && m_field == other.m_field && m_value == other.m_value;
        case Kind::Composite:
            return m_compositor == other.m_compositor && m_predicates == other.m_predicates;
        }
        return false;
    }
    bool operator!=(const Predicate& other) const { return !(*this == other); }

private:
    Kind m_kind = Kind::Constant;
    bool m_constant = true;
    Operator m_operator = Equal;
    Field m_field;
    QVariant m_value;
    Compositor m_compositor = And;
    QList<Predicate> m_predicates;
    bool m_hasContext = false;
    int m_context = 0;
};

} // namespace orvane::common
