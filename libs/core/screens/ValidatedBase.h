#pragma once

#include <QString>

class QLabel;

namespace orvane::client {

class Validator;

// Mix-in of screens that check their input before they act: it owns the screen's Validator
// and shows its messages in the screen's validation label.
class ValidatedBase
{
public:
    ValidatedBase();
    virtual ~ValidatedBase();

    ValidatedBase(const ValidatedBase&) = delete;
    ValidatedBase& operator=(const ValidatedBase&) = delete;

    // Called once by a screen after its widgets exist: ties the validator to the label that
    // getValidationLabel gives (none is fine).
    void initializeValidation();
    bool isValidationInitialized() const { return validationInitialized; }

    Validator* getValidator() const { return validator; }
    // The label that shows the messages; screens with one override this.
    virtual QLabel* getValidationLabel() { return nullptr; }

    // Checks every rule; true when nothing blocks.
    bool validate();
    // True when a full check finds blocking errors (or an error was reported through onError).
    virtual bool hasValidationErrors();

    // An error that no rule found (shown with the rules' messages until onErrorsCleared).
    void onError(const QString& text);
    void onErrorsCleared();

    // Runs the screen's checks and shows what fails; true when the input may be accepted.
    // A dialog's OK asks it before anything else; by default the rules of the validator decide.
    virtual bool validateInput() { return validate(); }

private:
    Validator* validator;
    bool validationInitialized = false;
};

} // namespace orvane::client
