#pragma once

class QObject;

namespace sqnd::common {

// Deleter for shared pointers to Qt objects: an object without a Qt parent is released with
// deleteLater (safe from any thread); one with a parent is left to its parent.
struct QObjectDeleter
{
    void operator()(QObject* object) const;
};

} // namespace sqnd::common
