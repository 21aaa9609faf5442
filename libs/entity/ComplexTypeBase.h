#pragma once

#include <QString>

#include <experimental/optional>

namespace orvane::db {

// An optional member of a complex type (left out of its JSON object while empty).
template<class T>
using Opt = std::experimental::optional<T>;

// Root of the entity library's complex types: values that entities keep in one field and that
// travel as one JSON object.
class ObservableComplexType
{
public:
    virtual ~ObservableComplexType() = default;
};

// A top-level complex type: built from an integer (its schema version; 0 for a default value).
class ComplexTypeBase : public ObservableComplexType
{
public:
    explicit ComplexTypeBase(int schemaVersion = 0)
        : schemaVersion_(schemaVersion)
    {
    }

    virtual QString getVersionName() const { return QStringLiteral("v%1").arg(schemaVersion_); }
    virtual void setSchemaVersion(int version) { schemaVersion_ = version; }
    int getSchemaVersion() const { return schemaVersion_; }

private:
    int schemaVersion_ = 0;
};

} // namespace orvane::db

// One member of a complex type's field list F(Type, name): the member name_.
#define ORVANE_DB_DECLARE_MEMBER(Type, name) Type name##_{};

// The JSON form of a complex type is its field list, defined beside the type's registration.
#define ORVANE_DB_SERIALIZABLE                                                                                        \
    template<class Archive>                                                                                          \
    void serialize(Archive& ar);
