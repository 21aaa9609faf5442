#pragma once

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace orvane::client {

class Validator;

// One check of a form. A rule knows its message and the widgets it marks when it fails.
// `live` rules are also checked while the operator edits (Validator::validate(false));
// the others only when the whole form is checked. Severity 0 blocks the form; any other
// value is reported without blocking.
class ValidationRule
{
public:
    ValidationRule(QString message, bool live, int severity);
    virtual ~ValidationRule() = default;

    ValidationRule(const ValidationRule&) = delete;
    ValidationRule& operator=(const ValidationRule&) = delete;

    virtual bool isValid() const = 0;

    // Called once when the rule joins a validator (a rule may re-validate on its own signals).
    virtual void attach(Validator* validator);

    void affectWidget(QWidget* widget);
    QList<QWidget*> getAffectedWidgets() const;

    QString getMessage() const { return message; }
    bool isLive() const { return live; }
    int getSeverity() const { return severity; }
    bool isBlocking() const { return severity == 0; }

private:
    QString message;
    bool live;
    int severity;
    QList<QPointer<QWidget>> widgets;
};

} // namespace orvane::client
