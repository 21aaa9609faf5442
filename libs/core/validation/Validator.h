#pragma once

#include "libs/core/validation/ValidationRule.h"

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>

#include <memory>
#include <vector>

class QLineEdit;

namespace orvane::client {

// The rules of one screen. A check marks the widgets of failed rules (the dynamic property
// "validation" = "error", for the style sheets) and writes the failed messages, one a line,
// into the validation label, which it shows only while there is something to say.
class Validator : public QObject
{
    Q_OBJECT

public:
    explicit Validator(QObject* parent = nullptr);
    ~Validator() override;

    void addValidationRule(std::shared_ptr<ValidationRule> rule);
    void removeValidationRule(const std::shared_ptr<ValidationRule>& rule);
    void clearRules();
    int getRuleCount() const { return static_cast<int>(rules.size()); }

    // full: every rule; otherwise the live rules only (the others' earlier failures are dropped
    // until the next full check). Returns true when no blocking rule failed.
    bool validate(bool full = true);
    // Blocking messages of the last check, without repeats, in rule order.
    QStringList getValidationErrors() const { return errors; }
    // Messages of failed rules that do not block.
    QStringList getValidationWarnings() const { return warnings; }

    // Messages that do not come from a rule (a card reader's error, say); shown with the rules'.
    void addExternalError(const QString& message);
    void clearExternalErrors();
    QStringList getExternalErrors() const { return externalErrors; }

    // Re-checks the live rules whenever the line edit's text changes (once per line edit).
    void validateOnTextChange(QLineEdit* lineEdit);

    void setValidationLabel(QLabel* label);
    QLabel* getValidationLabel() const { return label; }

    static bool isMarked(const QWidget* widget);

Q_SIGNALS:
    void validationChanged(const QStringList& errors);

private:
    void mark(const QList<QWidget*>& failedWidgets);
    void present();

    std::vector<std::shared_ptr<ValidationRule>> rules;
    QStringList errors;
    QStringList warnings;
    QStringList externalErrors;
    QList<QPointer<QWidget>> marked;
    QPointer<QLabel> label;
    QSet<QObject*> watchedEdits;
};

} // namespace orvane::client
