#pragma once

#include <QHash>
#include <QMap>
#include <QString>

#include <functional>
#include <memory>
#include <typeindex>

namespace orvane::db {

// The classes of one root (entities or relations) by type id and type name: one row per
// class, added by the explicit registration at start-up, then only read.
template<class Root, class TypeId>
class TypeRegistry
{
public:
    struct Row
    {
        TypeId type;
        QString name;
        std::function<std::shared_ptr<Root>()> create;
        std::type_index cppType;
    };

    // Adds the row of class T (default-constructible, derived from Root).
    template<class T>
    static void add(TypeId type, const QString& name)
    {
        add(Row{type, name, [] { return std::static_pointer_cast<Root>(std::make_shared<T>()); }, typeid(T)});
    }

    static void add(const Row& row)
    {
        rowsById().insert(row.type, row);
        idsByName()[row.name] = row.type;
    }

    static const Row* find(TypeId type)
    {
        auto it = rowsById().constFind(type);
        return it == rowsById().constEnd() ? nullptr : &it.value();
    }

    static const Row* find(const QString& name)
    {
        auto it = idsByName().constFind(name);
        return it == idsByName().constEnd() ? nullptr : find(it.value());
    }

    static const QMap<TypeId, Row>& rows() { return rowsById(); }

private:
    static QMap<TypeId, Row>& rowsById()
    {
        static QMap<TypeId, Row> map;
        return map;
    }
    static QHash<QString, TypeId>& idsByName()
    {
        static QHash<QString, TypeId> map;
        return map;
    }
};

} // namespace orvane::db
