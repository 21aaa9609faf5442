#pragma once

namespace orvane::db {

// The entity library's registration, made explicitly at start-up before the first entity is
// used (and before the serialization types are registered, which bind the classes filed here).
class ModelDescriptors
{
public:
    // Files every entity and relation class with its type id and type name; calling it again
    // files the same rows again.
    static void staticInit();
};

} // namespace orvane::db
