#pragma once

#include <QString>

#include <typeindex>

namespace orvane::common {

// What an operator group grants an access level to: a screen interface, known by its type
// name (the string the server stores), or one of the special privileges.
class Privilege
{
public:
    enum class Special
    {
        CancelFireAlert
    };

    explicit Privilege(std::type_index type);
    explicit Privilege(Special special);
    // The privilege of the given name, as the server sends it.
    explicit Privilege(QString name_)
        : name(std::move(name_))
    {
    }
    Privilege(const Privilege&) = default;
    Privilege& operator=(const Privilege&) = default;

    const QString& getName() const { return name; }

    bool operator==(const Privilege& other) const { return name == other.name; }
    bool operator!=(const Privilege& other) const { return name != other.name; }
    bool operator<(const Privilege& other) const { return name < other.name; }

private:
    QString name;
};

uint qHash(const Privilege& privilege, uint seed = 0);

} // namespace orvane::common
