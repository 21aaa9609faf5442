#pragma once

namespace orvane::common {

// Whether a screen part holds edits that are not saved yet.
class IChangeTracker
{
public:
    virtual ~IChangeTracker() = default;

    virtual bool hasChanges() const = 0;
    virtual bool hasInvalidChanges() const = 0;
    virtual void notifyChanged() = 0;
    virtual void clearChanged() = 0;
};

} // namespace orvane::common
