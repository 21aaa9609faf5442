#pragma once

#include "libs/core/editing/ChangeChecker.h"

namespace orvane::client {

// Mix-in of screen parts that tell changed values apart: owns a ChangeChecker whose rules the
// part states in defineRules (called by initializeChangeChecking, after the widgets exist).
class ChangeCheckedBase
{
public:
    virtual ~ChangeCheckedBase() = default;

    void initializeChangeChecking()
    {
        changeChecker.clearRules();
        defineRules();
        changeChecker.update();
    }
    ChangeChecker* getChangeChecker() { return &changeChecker; }

protected:
    virtual void defineRules() {}

private:
    ChangeChecker changeChecker;
};

} // namespace orvane::client
