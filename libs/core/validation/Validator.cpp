#include "libs/core/validation/Validator.h"

#include <QLineEdit>
#include <QStyle>
#include <QVariant>

#include <algorithm>

namespace orvane::client {

namespace {

const char validationProperty[] = "validation";

void setValidationMark(QWidget* widget, bool failed)
{
    const QVariant wanted = failed ? QVariant(QStringLiteral("error")) : QVariant();
    if (widget->property(validationProperty) == wanted)
        return;
    widget->setProperty(validationProperty, wanted);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

Validator::Validator(QObject* parent)
    : QObject(parent)
{
}

Validator::~Validator() = default;

void Validator::addValidationRule(std::shared_ptr<ValidationRule> rule)
{
    if (!rule)
        throw std::invalid_argument("Validator::addValidationRule: null rule");
    if (std::find(rules.begin(), rules.end(), rule) != rules.end())
        return;
    rules.push_back(rule);
    rule->attach(this);
}

void Validator::removeValidationRule(const std::shared_ptr<ValidationRule>& rule)
{
    rules.erase(std::remove(rules.begin(), rules.end(), rule), rules.end());
}

void Validator::clearRules()
{
    rules.clear();
}

bool Validator::validate(bool full)
{
    QStringList newErrors;
    QStringList newWarnings;
    QList<QWidget*> failedWidgets;
    // A copy: a check may add or remove rules.
    const auto checked = rules;
    for (const auto& rule : checked) {
        if (!full && !rule->isLive())
            continue;
        if (rule->isValid())
            continue;
        QStringList& list = rule->isBlocking() ? newErrors : newWarnings;
        if (!list.contains(rule->getMessage()))
            list.append(rule->getMessage());
        failedWidgets.append(rule->getAffectedWidgets());
    }
    const bool changed = newErrors != errors;
    errors = newErrors;
    warnings = newWarnings;
    mark(failedWidgets);
    present();
    if (changed)
        emit validationChanged(errors);
    return errors.isEmpty() && externalErrors.isEmpty();
}

void Validator::addExternalError(const QString& message)
{
    if (!externalErrors.contains(message))
        externalErrors.append(message);
    present();
}

void Validator::clearExternalErrors()
{
    externalErrors.clear();
    present();
}

void Validator::validateOnTextChange(QLineEdit* lineEdit)
{
    if (!lineEdit || watchedEdits.contains(lineEdit))
        return;
    watchedEdits.insert(lineEdit);
    connect(lineEdit, &QLineEdit::textChanged, this, [this] { validate(false); });
    connect(lineEdit, &QObject::destroyed, this, [this](QObject* gone) { watchedEdits.remove(gone); });
}

void Validator::setValidationLabel(QLabel* newLabel)
{
    label = newLabel;
    present();
}

bool Validator::isMarked(const QWidget* widget)
{
    return widget->property(validationProperty).toString() == QLatin1String("error");
}

void Validator::mark(const QList<QWidget*>& failedWidgets)
{
    for (const auto& widget : marked)
        if (widget && !failedWidgets.contains(widget.data()))
            setValidationMark(widget, false);
    marked.clear();
    for (QWidget* widget : failedWidgets) {
        setValidationMark(widget, true);
        marked.append(widget);
    }
}

void Validator::present()
{
    if (!label)
        return;
    const QStringList shown = externalErrors + errors + warnings;
    label->setText(shown.join(QLatin1Char('\n')));
    label->setVisible(!shown.isEmpty());
}

} // namespace orvane::client

#include "moc_Validator.cpp"
