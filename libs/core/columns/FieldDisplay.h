#pragma once

#include "libs/common/DeviceEnums.h"

#include <QCoreApplication>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

namespace orvane::db {
class Entity;
}

namespace orvane::client::core {

// How a field column turns a field value into cell data. The policies are small value objects;
// a column holds a shared copy. Every policy answers Qt::EditRole with the raw value and the
// sort role with what the column sorts by.
class FieldDisplay
{
public:
    using EntityPtr = std::shared_ptr<db::Entity>;

    virtual ~FieldDisplay();

    virtual QVariant display(const QVariant& value, int role, const EntityPtr& entity) const;
    virtual QString text(const QVariant& value, const EntityPtr& entity) const = 0;
    virtual QVariant sortValue(const QVariant& value, const EntityPtr& entity) const;
};

// The value's text as it is.
class StringDisplay : public FieldDisplay
{
public:
    QString text(const QVariant& value, const EntityPtr& entity) const override;
};

// The value's text, or the placeholder when it is empty.
class StringDisplayWithPlacholder : public FieldDisplay
{
public:
    explicit StringDisplayWithPlacholder(const QString& placeholder);
    QString text(const QVariant& value, const EntityPtr& entity) const override;

private:
    QString placeholder;
};

// A stored text shown in the current language, looked up in the policy's context.
class LocalizedStringDisplay : public FieldDisplay
{
public:
    explicit LocalizedStringDisplay(const QString& context);
    QString text(const QVariant& value, const EntityPtr& entity) const override;

private:
    QString context;
};

// A number: shown as stored, sorted by its numeric value ("9" before "10").
class NumericDisplay : public FieldDisplay
{
public:
    QString text(const QVariant& value, const EntityPtr& entity) const override;
    QVariant sortValue(const QVariant& value, const EntityPtr& entity) const override;
};

// A number followed by a fixed suffix ("%").
class NumericWithSuffixDisplay : public NumericDisplay
{
public:
    explicit NumericWithSuffixDisplay(const QString& suffix);
    QString text(const QVariant& value, const EntityPtr& entity) const override;

private:
    QString suffix;
};

// A flag as one of two texts and one of two icons (resource paths; empty means none).
class BooleanDisplay : public FieldDisplay
{
public:
    BooleanDisplay(const QString& trueText, const QString& falseText, const QString& trueIcon, const QString& falseIcon);
    QVariant display(const QVariant& value, int role, const EntityPtr& entity) const override;
    QString text(const QVariant& value, const EntityPtr& entity) const override;

private:
    QString trueText;
    QString falseText;
    QString trueIcon;
    QString falseIcon;
};

// A date (or the date of a date-time) in the given format.
class DateDisplay : public FieldDisplay
{
public:
    static const QString DefaultFormat;
    explicit DateDisplay(const QString& format = DefaultFormat);
    QString text(const QVariant& value, const EntityPtr& entity) const override;

private:
    QString format;
};

// A date-time in the given format, in local time.
class DateTimeDisplay : public FieldDisplay
{
public:
    static const QString DefaultFormat;
    explicit DateTimeDisplay(const QString& format = DefaultFormat);
    QString text(const QVariant& value, const EntityPtr& entity) const override;

private:
    QString format;
};

// A value of an entity enumeration: its description, translated in the context
// "Enum: <bare type name>"; the description of a value is its decimal number.
class EnumDisplayBase : public FieldDisplay
{
public:
    virtual QString enumTypeName() const = 0;
    virtual QString valueDescription(int value) const;
    QString text(const QVariant& value, const EntityPtr& entity) const override;
    QVariant sortValue(const QVariant& value, const EntityPtr& entity) const override;
};

template<class E>
class EnumDisplay : public EnumDisplayBase
{
public:
    QString enumTypeName() const override
    {
        const QString name = QString::fromLatin1(QMetaType::typeName(qMetaTypeId<E>()));
        return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
    }
};

// A card number (decimal text) in one of the card display formats (see CardNumberFormatter).
class CardNumberDisplay : public FieldDisplay
{
public:
    explicit CardNumberDisplay(common::CardDisplayFormat format);
    QString text(const QVariant& value, const EntityPtr& entity) const override;
    QVariant sortValue(const QVariant& value, const EntityPtr& entity) const override;

private:
    common::CardDisplayFormat format;
};

// A colour value: the colour as the cell's decoration, its name as the text.
class ColorDisplay : public FieldDisplay
{
public:
    QVariant display(const QVariant& value, int role, const EntityPtr& entity) const override;
    QString text(const QVariant& value, const EntityPtr& entity) const override;
};

// Whatever a function of the row's entity and the asked role answers; the field value plays no part.
class CustomDisplay : public FieldDisplay
{
public:
    using Function = std::function<QVariant(const EntityPtr& entity, int role)>;
    explicit CustomDisplay(Function function);
    QVariant display(const QVariant& value, int role, const EntityPtr& entity) const override;
    QString text(const QVariant& value, const EntityPtr& entity) const override;
    QVariant sortValue(const QVariant& value, const EntityPtr& entity) const override;

private:
    Function function;
};

} // namespace orvane::client::core
