#pragma once

namespace orvane::client {

// Mix-in of screens that check their input before they act. The login dialog only starts it;
// screens with fields to check build on it.
class ValidatedBase
{
public:
    ValidatedBase() = default;
    virtual ~ValidatedBase() = default;

    ValidatedBase(const ValidatedBase&) = delete;
    ValidatedBase& operator=(const ValidatedBase&) = delete;

    // Called once by a screen after its widgets exist.
    void initializeValidation();
    bool isValidationInitialized() const { return validationInitialized; }

    // Runs the screen's checks and shows what fails; true when the input may be accepted.
    // A dialog's OK asks it before anything else.
    virtual bool validateInput() { return true; }

private:
    bool validationInitialized = false;
};

} // namespace orvane::client
