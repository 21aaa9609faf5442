#include "libs/store/PredicateEvaluator.h"

#include <QDateTime>
#include <QSequentialIterable>

namespace orvane::client {

namespace predicate_eval_detail {

bool isDateLike(const QVariant& v)
{
    const int t = v.userType();
    return t == QMetaType::QDate || t == QMetaType::QDateTime || t == QMetaType::QTime;
}

bool isText(const QVariant& v)
{
    const int t = v.userType();
    return t == QMetaType::QString || t == QMetaType::QByteArray || t == QMetaType::QChar;
}

bool toInteger(const QVariant& v, qlonglong& out)
{
    if (isText(v) || isDateLike(v) || !v.canConvert<qlonglong>())
        return false;
    const int t = v.userType();
    if (t == QMetaType::Double || t == QMetaType::Float)
        return false;
    bool ok = false;
    out = v.toLongLong(&ok);
    return ok;
}

bool toReal(const QVariant& v, double& out)
{
    if (isText(v) || isDateLike(v) || !v.canConvert<double>())
        return false;
    bool ok = false;
    out = v.toDouble(&ok);
    return ok;
}

QDateTime toDateTime(const QVariant& v)
{
    if (v.userType() == QMetaType::QDate)
        return QDateTime(v.toDate(), QTime(0, 0));
    if (v.userType() == QMetaType::QTime)
        return QDateTime(QDate(1970, 1, 1), v.toTime());
    return v.toDateTime();
}

template<class T>
int threeWay(const T& a, const T& b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

} // namespace predicate_eval_detail

QVariant PredicateEvaluator::fieldValue(const common::Field& field, const db::Entity& entity,
                                        const db::Relation* relation)
{
    using Scope = common::Field::Scope;
    const QString name = field.getFieldName();
    const auto fromEntity = [&](QVariant& out) {
        if (entity.fieldStore().hasField(name)) {
            out = entity.fieldStore().getField(name);
            return true;
        }
        if (name == QLatin1String("Id")) {
            out = entity.getId();
            return true;
        }
        return false;
    };
    const auto fromRelation = [&](QVariant& out) {
        if (relation && relation->fieldStore().hasField(name)) {
            out = relation->fieldStore().getField(name);
            return true;
        }
        return false;
    };
    QVariant value;
    switch (field.getScope()) {
    case Scope::Subject:
        fromEntity(value);
        break;
    case Scope::Relation:
        fromRelation(value);
        break;
    case Scope::Any:
        if (!fromEntity(value))
            fromRelation(value);
        break;
    }
    return value;
}

bool PredicateEvaluator::variantEquals(const QVariant& a, const QVariant& b)
{
    using namespace predicate_eval_detail;
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && !b.isValid();
    if (a.userType() == b.userType())
        return a == b;
    qlonglong ia = 0, ib = 0;
    if (toInteger(a, ia) && toInteger(b, ib))
        return ia == ib;
    double da = 0, db = 0;
    if (toReal(a, da) && toReal(b, db))
        return da == db;
    if (isDateLike(a) && isDateLike(b))
        return toDateTime(a) == toDateTime(b);
    return a == b;
}

std::optional<int> PredicateEvaluator::variantCompare(const QVariant& a, const QVariant& b)
{
    using namespace predicate_eval_detail;
    if (!a.isValid() || !b.isValid() || a.isNull() || b.isNull())
        return std::nullopt;
    if (isDateLike(a) && isDateLike(b))
        return threeWay(toDateTime(a), toDateTime(b));
    qlonglong ia = 0, ib = 0;
    if (toInteger(a, ia) && toInteger(b, ib))
        return threeWay(ia, ib);
    double da = 0, db = 0;
    if (toReal(a, da) && toReal(b, db))
        return threeWay(da, db);
    if (isText(a) && isText(b))
        return threeWay(QString::compare(a.toString(), b.toString()), 0);
    return std::nullopt;
}

bool PredicateEvaluator::matches(const common::Predicate& predicate, const db::Entity& entity,
                                 const db::Relation* relation)
{
    using common::Predicate;
    switch (predicate.getKind()) {
    case Predicate::Kind::Constant:
        return predicate.isAlwaysTrue();
    case Predicate::Kind::Composite: {
        const bool all = predicate.getCompositor() == Predicate::And;
        for (const Predicate& part : predicate.getPredicates()) {
            if (matches(part, entity, relation) != all)
                return !all;
        }
        return all;
    }
    case Predicate::Kind::Comparison:
        break;
    }
    const QVariant value = fieldValue(predicate.getField(), entity, relation);
    const QVariant& operand = predicate.getValue();
    switch (predicate.getOperator()) {
    case Predicate::Equal:
        return variantEquals(value, operand);
    case Predicate::NotEqual:
        return !variantEquals(value, operand);
    case Predicate::In: {
        if (!operand.canConvert<QVariantList>())
            return false;
        const QSequentialIterable items = operand.value<QSequentialIterable>();
        for (const QVariant& item : items) {
            if (variantEquals(value, item))
                return true;
        }
        return false;
    }
    case Predicate::LessOrEqual:
    case Predicate::Greater:
    case Predicate::GreaterOrEqual: {
        const auto order = variantCompare(value, operand);
        if (!order)
            return false;
        if (predicate.getOperator() == Predicate::LessOrEqual)
            return *order <= 0;
        if (predicate.getOperator() == Predicate::Greater)
            return *order > 0;
        return *order >= 0;
    }
    }
    return false;
}

} // namespace orvane::client
