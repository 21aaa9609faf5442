#pragma once

#include "libs/entity/ConstantPredicate.h"
#include "libs/entity/Field.h"
#include "libs/entity/SubjectField.h"
#include "libs/entity/Entity.h"
#include "libs/entity/EntityLinks.h"
#include "libs/entity/HandleType.h"
#include "libs/entity/Relation.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>
#include <QUuid>
#include <QVariant>

#include <initializer_list>
#include <memory>
#include <utility>

// The generator of the entity and relation classes. Each class header holds one row:
//
//   #define ORVANE_DB_ROW_User(FIELD, LINK) <backslash>
//       FIELD(QString, DisplayName)    <backslash>
//       FIELD(bool, IsGuest)           <backslash>
//       LINK(Many, AccessGroups, AccessGroup, AccessGroup, AccessGroupUserRelation, Second)
//   ORVANE_DB_ENTITY(User, Entity, 63, ORVANE_DB_ROW_User, /* derived type ids, may be empty */)
//
// FIELD(Type, Name) gives the descriptor `Name` (its name is the key in the field store), the
// getter `getName` and the setter `setName`, both over the field store, so the typed view and
// the named store never disagree.
//
// LINK(Cardinality, Name, Singular, Target, RelationClass, Side): Cardinality One, Many or
// OneView (see ORVANE_DB_LINK_OneView);
// Name is the link's name, Singular the name in the singular forms (the link name less its
// last "s": "CustomActivities" gives "CustomActivitie"); Side is where this entity stands in
// the relation (First or Second). The family (K = 0: the entities, K = 1: pairs of entity and
// relation; query methods default to the current ones):
//   getName<K>(...)              One: one value, Many: a list
//   getManyName<K>(predicate...) getOneSingular<K>(predicate...) getAllName<K>()
//   getSingularCount(predicate...)   getMostRecentSingular<K>() (current, else the latest ended)
//   addSingular(entity[, relation])   removeSingular(entity)   clearName()
//   setOrReplaceSingular(entity[, relation])   replaceSingular(old, oldRelation, new, newRelation)
//   One only: setSingular(entity[, relation]) and removeSingular() (drops the link)
// The link accessors are templates: where they are called, the target class and the relation
// class must be complete (include their headers).

namespace orvane::db {

// Relation classes with value constructors declare setRelationValues(Class&, values...) after the
// class; this one only makes the name known where the constructor template is defined.
struct NoRelationValues;
void setRelationValues(NoRelationValues&);

inline QList<EntityType> entityTypeList(std::initializer_list<int> ids)
{
    QList<EntityType> types;
    for (int id : ids)
        types.append(static_cast<EntityType>(id));
    return types;
}

} // namespace orvane::db

// --- fields ---

#define ORVANE_DB_FIELD_ACCESSORS(Type, Name)                                                         \
    Type get##Name() const { return fieldStore().getField(Name.getFieldName()).template value<Type>(); } \
    void set##Name(const Type& value) { fieldStore().setField(Name.getFieldName(), QVariant::fromValue(value)); }

#define ORVANE_DB_ENTITY_FIELD(Type, Name)                                    \
    inline static const ::orvane::common::SubjectField Name{QStringLiteral(#Name)}; \
    ORVANE_DB_FIELD_ACCESSORS(Type, Name)

#define ORVANE_DB_RELATION_FIELD(Type, Name)                                                               \
    inline static const ::orvane::common::Field Name{QStringLiteral(#Name), ::orvane::common::Field::Scope::Relation}; \
    ORVANE_DB_FIELD_ACCESSORS(Type, Name)

// A relation row's HANDLE(Name, End) gives the nested type Name##Handle: the entities on End
// (First or Second) as the link Name of the entity on the other end reaches them.
#define ORVANE_DB_RELATION_HANDLE(Name, End)                                                              \
    struct Name##Handle                                                                                   \
    {                                                                                                     \
        static constexpr ::orvane::db::links::Side end = ::orvane::db::links::Side::End;                  \
        static constexpr ::orvane::db::HandleType Type =                                                  \
            ::orvane::db::handleTypeOf(TypeId, ::orvane::db::links::Side::End == ::orvane::db::links::Side::First); \
    };

#define ORVANE_DB_NO_FIELD(Type, Name)
#define ORVANE_DB_NO_LINK(Cardinality, Name, Singular, Target, RelationClass, Position)
#define ORVANE_DB_FORWARD_LINK(Cardinality, Name, Singular, Target, RelationClass, Position) class Target;

// --- links ---

#define ORVANE_DB_LINK_TYPES(Target, RelationClass) int K = 0, class T = Target, class R = RelationClass
#define ORVANE_DB_LINK_VALUE typename ::orvane::db::links::LinkValue<K, T, R>::Type
#define ORVANE_DB_LINK_LIST QList<ORVANE_DB_LINK_VALUE>
#define ORVANE_DB_RQ ::orvane::common::RelationQueryMethod
#define ORVANE_DB_EQ ::orvane::common::EntityQueryMethod
#define ORVANE_DB_ALL ::orvane::common::ConstantPredicate::All

// The plain reading form get##Name; Fetch is list (Many) or one (One), and gives the result type.
#define ORVANE_DB_LINK_RESULT_list ORVANE_DB_LINK_LIST
#define ORVANE_DB_LINK_RESULT_one ORVANE_DB_LINK_VALUE
#define ORVANE_DB_LINK_READER(Fetch, Name, Target, RelationClass, Position)                                            \
    template<ORVANE_DB_LINK_TYPES(Target, RelationClass)>                                                            \
    ORVANE_DB_LINK_RESULT_##Fetch get##Name() const                                                                  \
    {                                                                                                                \
        return ::orvane::db::links::Fetch<K, T, R>(*this, ::orvane::db::links::Side::Position, ORVANE_DB_ALL,          \
                                                   ORVANE_DB_RQ::CurrentOnly, ORVANE_DB_EQ::CurrentOnly);           \
    }                                                                                                                \
    template<ORVANE_DB_LINK_TYPES(Target, RelationClass)>                                                            \
    ORVANE_DB_LINK_RESULT_##Fetch get##Name(ORVANE_DB_EQ entityMethod) const                                         \
    {                                                                                                                \
        return ::orvane::db::links::Fetch<K, T, R>(*this, ::orvane::db::links::Side::Position, ORVANE_DB_ALL,          \
                                                   ORVANE_DB_RQ::CurrentOnly, entityMethod);                         \
    }                                                                                                                \
    template<ORVANE_DB_LINK_TYPES(Target, RelationClass)>                                                            \
    ORVANE_DB_LINK_RESULT_##Fetch get##Name(ORVANE_DB_RQ relationMethod,                                             \
                                            ORVANE_DB_EQ entityMethod = ORVANE_DB_EQ::CurrentOnly) const           \
    {                                                                                                                \
        return ::orvane::db::links::Fetch<K, T, R>(*this, ::orvane::db::links::Side::Position, ORVANE_DB_ALL,          \
                                                   relationMethod, entityMethod);                                    \
    }

// Reading forms shared by both cardinalities.
#define ORVANE_DB_LINK_GETTERS(Fetch, Name, Singular, Target, RelationClass, Position)                                  \
    ORVANE_DB_LINK_READER(Fetch, Name, Target, RelationClass, Position)                                            \
    template<ORVANE_DB_LINK_TYPES(Target, RelationClass)>                                                            \
    ORVANE_DB_LINK_LIST getMany##Name(const ::orvane::common::Predicate& predicate,                                  \
                                      ORVANE_DB_RQ relationMethod = ORVANE_DB_RQ::CurrentOnly,                       \
                                      ORVANE_DB_EQ entityMethod = ORVANE_DB_EQ::CurrentOnly) const                   \
    {                                                                                                                \
        return ::orvane::db::links::list<K, T, R>(*this, ::orvane::db::links::Side::Position, predicate,               \
                                                  relationMethod, entityMethod);                                     \
    }                                                                                                                \
    template<ORVANE_DB_LINK_TYPES(Target, RelationClass)>                                                            \
    ORVANE_DB_LINK_LIST getMany##Name(const ::orvane::common::Predicate& predicate, ORVANE_DB_EQ entityMethod) const \
    {                                                                                                                \
        return ::orvane::db::links::list<K, T, R>(*this, ::orvane::db::links::Side::Position, predicate,               \
                                                  ORVANE_DB_RQ::CurrentOnly, entityMethod);                          \
    }                                                                                                                \
    template<ORVANE_DB_LINK_TYPES(Target, RelationClass)>                                                            \
    ORVANE_DB_LINK_VALUE getOne##Singular(const ::orvane::common::Predicate& predicate = ORVANE_DB_ALL,              \
                                          ORVANE_DB_RQ relationMethod = ORVANE_DB_RQ::CurrentOnly,                   \
                                          ORVANE_DB_EQ entityMethod = ORVANE_DB_EQ::CurrentOnly) const               \
    {                                                                                                                \
        return ::orvane::db::links::one<K, T, R>(*this, ::orvane::db::links::Side::Position, predicate,                \
                                                 relationMethod, entityMethod);                                      \
    }                                                                                                                \
    template<ORVANE_DB_LINK_TYPES(Target, RelationClass)>                                                            \
    ORVANE_DB_LINK_VALUE getOne##Singular(const ::orvane::common::Predicate& predicate, ORVANE_DB_EQ entityMethod) const \
    {                                                                                                                \
        return ::orvane::db::links::one<K, T, R>(*this, ::orvane::db::links::Side::Position, predicate,                \
                                                 ORVANE_DB_RQ::CurrentOnly, entityMethod);                           \
    }                                                                                                                \
    template<ORVANE_DB_LINK_TYPES(Target, RelationClass)>                                                            \
    ORVANE_DB_LINK_LIST getAll##Name() const                                                                         \
    {                                                                                                                \
        return ::orvane::db::links::list<K, T, R>(*this, ::orvane::db::links::Side::Position, ORVANE_DB_ALL,           \
                                                  ORVANE_DB_RQ::IncludeEnded, ORVANE_DB_EQ::IncludeRemovedAndEnded); \
    }                                                                                                                \
    template<ORVANE_DB_LINK_TYPES(Target, RelationClass)>                                                            \
    ORVANE_DB_LINK_VALUE getMostRecent##Singular(ORVANE_DB_EQ entityMethod = ORVANE_DB_EQ::CurrentOnly) const         \
    {                                                                                                                \
        return ::orvane::db::links::mostRecent<K, T, R>(*this, ::orvane::db::links::Side::Position, entityMethod);     \
    }                                                                                                                \
    template<class R = RelationClass>                                                                                \
    int get##Singular##Count(const ::orvane::common::Predicate& predicate = ORVANE_DB_ALL,                           \
                             ORVANE_DB_RQ relationMethod = ORVANE_DB_RQ::CurrentOnly,                                \
                             ORVANE_DB_EQ entityMethod = ORVANE_DB_EQ::CurrentOnly) const                            \
    {                                                                                                                \
        return ::orvane::db::links::count<R>(*this, ::orvane::db::links::Side::Position, predicate, relationMethod,    \
                                             entityMethod);                                                          \
    }

#define ORVANE_DB_LINK_CHANGES(Name, Singular, Target, RelationClass, Position)                                         \
    template<class T, class R = RelationClass>                                                                       \
    std::shared_ptr<R> add##Singular(const std::shared_ptr<T>& other,                                                \
                                     const std::shared_ptr<::orvane::db::Relation>& relation = nullptr)              \
    {                                                                                                                \
        return ::orvane::db::links::add<R>(*this, ::orvane::db::links::Side::Position, other, relation);               \
    }                                                                                                                \
    template<class T, class R = RelationClass>                                                                       \
    std::shared_ptr<R> setOrReplace##Singular(const std::shared_ptr<T>& other,                                       \
                                              const std::shared_ptr<::orvane::db::Relation>& relation = nullptr)     \
    {                                                                                                                \
        return ::orvane::db::links::setOrReplace<R>(*this, ::orvane::db::links::Side::Position, other, relation);      \
    }                                                                                                                \
    template<class T1, class T2, class R = RelationClass>                                                            \
    void replace##Singular(const std::shared_ptr<T1>& oldOther,                                                      \
                           const std::shared_ptr<::orvane::db::Relation>& oldRelation,                               \
                           const std::shared_ptr<T2>& newOther,                                                      \
                           const std::shared_ptr<::orvane::db::Relation>& newRelation)                               \
    {                                                                                                                \
        ::orvane::db::links::replace<R>(*this, ::orvane::db::links::Side::Position, oldOther, oldRelation, newOther,   \
                                        newRelation);                                                                \
    }                                                                                                                \
    template<class T, class R = RelationClass>                                                                       \
    int remove##Singular(const std::shared_ptr<T>& other)                                                            \
    {                                                                                                                \
        return ::orvane::db::links::remove<R>(*this, ::orvane::db::links::Side::Position, other);                      \
    }                                                                                                                \
    template<class R = RelationClass>                                                                                \
    int clear##Name()                                                                                                \
    {                                                                                                                \
        return ::orvane::db::links::clear<R>(*this, ::orvane::db::links::Side::Position);                              \
    }

#define ORVANE_DB_LINK_Many(Name, Singular, Target, RelationClass, Position)                                  \
    ORVANE_DB_LINK_GETTERS(list, Name, Singular, Target, RelationClass, Position)        \
    ORVANE_DB_LINK_CHANGES(Name, Singular, Target, RelationClass, Position)

#define ORVANE_DB_LINK_One(Name, Singular, Target, RelationClass, Position)                                   \
    ORVANE_DB_LINK_GETTERS(one, Name, Singular, Target, RelationClass, Position)        \
    ORVANE_DB_LINK_CHANGES(Name, Singular, Target, RelationClass, Position)                                   \
    template<class T, class R = RelationClass>                                                            \
    std::shared_ptr<R> set##Singular(const std::shared_ptr<T>& other,                                     \
                                     const std::shared_ptr<::orvane::db::Relation>& relation = nullptr)   \
    {                                                                                                     \
        return ::orvane::db::links::setOrReplace<R>(*this, ::orvane::db::links::Side::Position, other, relation); \
    }                                                                                                     \
    template<class R = RelationClass>                                                                     \
    int remove##Singular()                                                                                \
    {                                                                                                     \
        return ::orvane::db::links::clear<R>(*this, ::orvane::db::links::Side::Position);                   \
    }

// OneView: only the reading form get##Name of one linked entity, for a link that is also read
// as a list under another name with the same singular (getGroups and getGroup of a rule).
#define ORVANE_DB_LINK_OneView(Name, Singular, Target, RelationClass, Position) \
    ORVANE_DB_LINK_READER(one, Name, Target, RelationClass, Position)

#define ORVANE_DB_LINK(Cardinality, Name, Singular, Target, RelationClass, Position) \
    ORVANE_DB_LINK_##Cardinality(Name, Singular, Target, RelationClass, Position)

// --- classes ---

// An entity class: Class derives from Base (Entity or another entity class), has the entity
// type id TypeNumber and the row ROW; the trailing arguments are the type ids of the classes
// derived from it.
#define ORVANE_DB_ENTITY(Class, Base, TypeNumber, ROW, ...)                                              \
    ROW(ORVANE_DB_NO_FIELD, ORVANE_DB_FORWARD_LINK)                                                       \
    class Class : public Base                                                                             \
    {                                                                                                     \
    public:                                                                                               \
        static constexpr ::orvane::db::EntityType TypeId = static_cast<::orvane::db::EntityType>(TypeNumber); \
        inline static const QString typeName = QStringLiteral(#Class);                                    \
        inline static const QList<::orvane::db::EntityType> derivedTypes =                                \
            ::orvane::db::entityTypeList({__VA_ARGS__});                                                  \
                                                                                                          \
        Class()                                                                                           \
            : Base(TypeId, typeName)                                                                      \
        {                                                                                                 \
        }                                                                                                 \
        std::shared_ptr<::orvane::db::Entity> clone() const override { return std::make_shared<Class>(*this); } \
        std::shared_ptr<Class> cloneConcrete() const { return std::make_shared<Class>(*this); }          \
                                                                                                          \
        ROW(ORVANE_DB_ENTITY_FIELD, ORVANE_DB_LINK)                                                       \
                                                                                                          \
    protected:                                                                                            \
        Class(::orvane::db::EntityType type, const QString& name)                                         \
            : Base(type, name)                                                                            \
        {                                                                                                 \
        }                                                                                                 \
    };

// A relation class linking a First entity to a Second entity, with the relation type id
// TypeNumber and the row ROW (fields and handles).
#define ORVANE_DB_RELATION(Class, TypeNumber, First, Second, ROW)                                         \
    class First;                                                                                          \
    class Second;                                                                                         \
    class Class : public ::orvane::db::Relation                                                           \
    {                                                                                                     \
    public:                                                                                               \
        using FirstType = First;                                                                          \
        using SecondType = Second;                                                                        \
        inline static const QString firstTypeName = QStringLiteral(#First);                               \
        inline static const QString secondTypeName = QStringLiteral(#Second);                             \
        static constexpr ::orvane::db::RelationType TypeId = static_cast<::orvane::db::RelationType>(TypeNumber); \
        inline static const QString typeName = QStringLiteral(#Class);                                    \
                                                                                                          \
        Class()                                                                                           \
            : ::orvane::db::Relation(TypeId, typeName)                                                    \
        {                                                                                                 \
        }                                                                                                 \
        /* The value forms: each is a setRelationValues overload next to the class. */                    \
        template<class... Values, class = decltype(setRelationValues(std::declval<Class&>(),              \
                                                                     std::declval<const Values&>()...))>  \
        explicit Class(const Values&... values)                                                           \
            : Class()                                                                                     \
        {                                                                                                 \
            setRelationValues(*this, values...);                                                          \
        }                                                                                                 \
        std::shared_ptr<::orvane::db::Relation> clone() const override { return std::make_shared<Class>(*this); } \
                                                                                                          \
        ROW(ORVANE_DB_RELATION_FIELD, ORVANE_DB_RELATION_HANDLE)                                          \
    };

// A row without fields or links.
#define ORVANE_DB_EMPTY_ROW(FIELD, LINK)
