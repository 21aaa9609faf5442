#include "libs/core/columns/FieldDisplay.h"

#include "libs/common/Localizer.h"
#include "libs/core/columns/CardNumberFormatter.h"
#include "libs/core/models/EntityModelRoles.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QIcon>

namespace orvane::client::core {

FieldDisplay::~FieldDisplay() = default;

QVariant FieldDisplay::display(const QVariant& value, int role, const EntityPtr& entity) const
{
    switch (role) {
    case Qt::DisplayRole:
        return text(value, entity);
    case Qt::EditRole:
        return value;
    case SortRole:
        return sortValue(value, entity);
    default:
        return {};
    }
}

QVariant FieldDisplay::sortValue(const QVariant& value, const EntityPtr& entity) const
{
    if (value.type() == QVariant::String || !value.isValid())
        return text(value, entity);
    return value;
}

QString StringDisplay::text(const QVariant& value, const EntityPtr&) const
{
    return value.toString();
}

StringDisplayWithPlacholder::StringDisplayWithPlacholder(const QString& placeholder)
    : placeholder(placeholder)
{
}

QString StringDisplayWithPlacholder::text(const QVariant& value, const EntityPtr&) const
{
    const QString stored = value.toString();
    return stored.isEmpty() ? placeholder : stored;
}

LocalizedStringDisplay::LocalizedStringDisplay(const QString& context)
    : context(context)
{
}

QString LocalizedStringDisplay::text(const QVariant& value, const EntityPtr&) const
{
    const QString stored = value.toString();
    return stored.isEmpty() ? stored : common::Localizer::localize(stored, context);
}

QString NumericDisplay::text(const QVariant& value, const EntityPtr&) const
{
    return value.toString();
}

QVariant NumericDisplay::sortValue(const QVariant& value, const EntityPtr&) const
{
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    // Texts that are no numbers sort after every number, among themselves by text.
    return ok ? QVariant(number) : QVariant(value.toString());
}

NumericWithSuffixDisplay::NumericWithSuffixDisplay(const QString& suffix)
    : suffix(suffix)
{
}

QString NumericWithSuffixDisplay::text(const QVariant& value, const EntityPtr& entity) const
{
    const QString number = NumericDisplay::text(value, entity);
    return number.isEmpty() ? number : number + suffix;
}

BooleanDisplay::BooleanDisplay(const QString& trueText, const QString& falseText, const QString& trueIcon,
                               const QString& falseIcon)
    : trueText(trueText)
    , falseText(falseText)
    , trueIcon(trueIcon)
    , falseIcon(falseIcon)
{
}

QVariant BooleanDisplay::display(const QVariant& value, int role, const EntityPtr& entity) const
{
    if (role == Qt::DecorationRole) {
        const QString& path = value.toBool() ? trueIcon : falseIcon;
        return path.isEmpty() ? QVariant() : QVariant(QIcon(path));
    }
    if (role == SortRole)
        return value.toBool();
    return FieldDisplay::display(value, role, entity);
}

QString BooleanDisplay::text(const QVariant& value, const EntityPtr&) const
{
    return value.toBool() ? trueText : falseText;
}

const QString DateDisplay::DefaultFormat = QStringLiteral("yyyy.MM.dd.");

DateDisplay::DateDisplay(const QString& format)
    : format(format)
{
}

QString DateDisplay::text(const QVariant& value, const EntityPtr&) const
{
    const QDate date = value.type() == QVariant::DateTime ? value.toDateTime().toLocalTime().date() : value.toDate();
    return date.isValid() ? date.toString(format) : QString();
}

const QString DateTimeDisplay::DefaultFormat = QStringLiteral("yyyy.MM.dd. HH:mm:ss");

DateTimeDisplay::DateTimeDisplay(const QString& format)
    : format(format)
{
}

QString DateTimeDisplay::text(const QVariant& value, const EntityPtr&) const
{
    const QDateTime dateTime = value.toDateTime();
    return dateTime.isValid() ? dateTime.toLocalTime().toString(format) : QString();
}

QString EnumDisplayBase::valueDescription(int value) const
{
    const QByteArray context = QStringLiteral("Enum: %1").arg(enumTypeName()).toUtf8();
    const QByteArray key = QByteArray::number(value);
    return QCoreApplication::translate(context.constData(), key.constData());
}

QString EnumDisplayBase::text(const QVariant& value, const EntityPtr&) const
{
    if (!value.isValid())
        return {};
    return valueDescription(value.toInt());
}

QVariant EnumDisplayBase::sortValue(const QVariant& value, const EntityPtr&) const
{
    return value.toInt();
}

CardNumberDisplay::CardNumberDisplay(common::CardDisplayFormat format)
    : format(format)
{
}

QString CardNumberDisplay::text(const QVariant& value, const EntityPtr&) const
{
    return CardNumberFormatter::format(value.toString(), format);
}

QVariant CardNumberDisplay::sortValue(const QVariant& value, const EntityPtr&) const
{
    bool ok = false;
    const quint64 number = value.toString().trimmed().toULongLong(&ok);
    return ok ? QVariant(number) : QVariant(value.toString());
}

QVariant ColorDisplay::display(const QVariant& value, int role, const EntityPtr& entity) const
{
    if (role == Qt::DecorationRole || role == ColorMarkerRole) {
        const QColor color = value.value<QColor>();
        return color.isValid() ? QVariant(color) : QVariant();
    }
    return FieldDisplay::display(value, role, entity);
}

QString ColorDisplay::text(const QVariant& value, const EntityPtr&) const
{
    const QColor color = value.value<QColor>();
    return color.isValid() ? color.name() : QString();
}

CustomDisplay::CustomDisplay(Function function)
    : function(std::move(function))
{
}

QVariant CustomDisplay::display(const QVariant&, int role, const EntityPtr& entity) const
{
    if (role == SortRole) {
        const QVariant sortable = function(entity, SortRole);
        return sortable.isValid() ? sortable : function(entity, Qt::DisplayRole);
    }
    return function(entity, role);
}

QString CustomDisplay::text(const QVariant&, const EntityPtr& entity) const
{
    return function(entity, Qt::DisplayRole).toString();
}

QVariant CustomDisplay::sortValue(const QVariant&, const EntityPtr& entity) const
{
    return display({}, SortRole, entity);
}

} // namespace orvane::client::core
