#pragma once

#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

#include <functional>

namespace orvane::client {

// Rules that tell whether a value of the form differs from its reference (the value loaded).
// update() marks the widgets of changed rules (dynamic property "changed" = true); revert()
// writes the references back through the rules' apply functions.
class ChangeChecker
{
public:
    // Flag bits of a rule; others are ignored.
    enum Flag : int
    {
        MarkWidget = 1,     // the widget is marked while its value differs
        CountsAsChange = 16 // the difference makes hasChanges() true
    };

    using ValueFunction = std::function<QVariant()>;
    using ApplyFunction = std::function<void(const QVariant&)>;

    void addRule(QWidget* widget, ValueFunction value, QVariant reference, ApplyFunction apply, int flags);
    void clearRules();
    int getRuleCount() const { return rules.size(); }

    bool hasChanges() const;
    // Marks and unmarks the widgets; returns how many rules differ.
    int update();
    // Every differing rule gets its reference back.
    void revert();

    static bool isMarkedChanged(const QWidget* widget);

private:
    struct Rule
    {
        QPointer<QWidget> widget;
        bool hasWidget;
        ValueFunction value;
        QVariant reference;
        ApplyFunction apply;
        int flags;
    };

    static bool differs(const Rule& rule);

    QList<Rule> rules;
};

} // namespace orvane::client
