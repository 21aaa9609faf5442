#include "libs/core/editing/ChangeChecker.h"

#include <QStyle>

#include <stdexcept>

namespace orvane::client {

namespace {

const char changedProperty[] = "changed";

void setChangedMark(QWidget* widget, bool changed)
{
    if (widget->property(changedProperty).toBool() == changed)
        return;
    widget->setProperty(changedProperty, changed);
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

void ChangeChecker::addRule(QWidget* widget, ValueFunction value, QVariant reference, ApplyFunction apply, int flags)
{
    if (!value)
        throw std::invalid_argument("ChangeChecker::addRule: no value function");
    rules.append({widget, widget != nullptr, std::move(value), std::move(reference), std::move(apply), flags});
}

void ChangeChecker::clearRules()
{
    for (const Rule& rule : rules)
        if (rule.widget)
            setChangedMark(rule.widget, false);
    rules.clear();
}

// A rule whose widget is gone (an editor closed) no longer tells anything.
bool ChangeChecker::differs(const Rule& rule)
{
    if (rule.hasWidget && !rule.widget)
        return false;
    return rule.value() != rule.reference;
}

bool ChangeChecker::hasChanges() const
{
    for (const Rule& rule : rules)
        if ((rule.flags & CountsAsChange) && differs(rule))
            return true;
    return false;
}

int ChangeChecker::update()
{
    int changed = 0;
    for (const Rule& rule : rules) {
        const bool isChanged = differs(rule);
        if (isChanged)
            ++changed;
        if (rule.widget && (rule.flags & MarkWidget))
            setChangedMark(rule.widget, isChanged);
    }
    return changed;
}

void ChangeChecker::revert()
{
    const auto current = rules;
    for (const Rule& rule : current)
        if (rule.apply && differs(rule))
            rule.apply(rule.reference);
    update();
}

bool ChangeChecker::isMarkedChanged(const QWidget* widget)
{
    return widget->property(changedProperty).toBool();
}

} // namespace orvane::client
