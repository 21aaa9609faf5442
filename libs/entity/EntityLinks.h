#pragma once

#include "libs/entity/IEntityService.h"
#include "libs/entity/Entity.h"
#include "libs/entity/Relation.h"

#include <QDateTime>
#include <QList>
#include <QPair>

#include <memory>

// The link accessors of the entity classes work through these templates: a link is the set of
// relations of one relation class in which the entity stands on one side; the entity service
// that holds the entity keeps them.
namespace orvane::db::links {

using Side = common::IEntityService::Side;
using common::EntityQueryMethod;
using common::RelationQueryMethod;

// The service that holds the entity; an entity without one cannot follow its links.
inline common::IEntityService& serviceOf(const Entity& entity)
{
    if (!entity.getService())
        throw std::logic_error("Entity link needs an entity service: " + entity.getTypeName().toStdString() + " "
                               + std::to_string(entity.getId()));
    return *entity.getService();
}

// One link as the accessor hands it out: the linked entity (K == 0) or the entity with its
// relation (K == 1).
template<int K, class T, class R>
struct LinkValue
{
    static_assert(K == 0 || K == 1, "0: the linked entities, 1: the entities with their relations");
    using Type = std::conditional_t<K == 0, std::shared_ptr<T>, QPair<std::shared_ptr<T>, std::shared_ptr<R>>>;

    static Type from(const common::IEntityService::Link& link)
    {
        if constexpr (K == 0)
            return std::dynamic_pointer_cast<T>(link.first);
        else
            return qMakePair(std::dynamic_pointer_cast<T>(link.first), std::dynamic_pointer_cast<R>(link.second));
    }
};

template<int K, class T, class R>
QList<typename LinkValue<K, T, R>::Type> list(const Entity& self, Side side, const common::Predicate& predicate,
                                              RelationQueryMethod relationMethod, EntityQueryMethod entityMethod)
{
    const auto links = serviceOf(self).getLinks(R::TypeId, self, side, predicate, relationMethod, entityMethod);
    QList<typename LinkValue<K, T, R>::Type> result;
    result.reserve(links.size());
    for (const auto& link : links)
        result.append(LinkValue<K, T, R>::from(link));
    return result;
}

// The first link that matches, or an empty value.
template<int K, class T, class R>
typename LinkValue<K, T, R>::Type one(const Entity& self, Side side, const common::Predicate& predicate,
                                      RelationQueryMethod relationMethod, EntityQueryMethod entityMethod)
{
    const auto links = serviceOf(self).getLinks(R::TypeId, self, side, predicate, relationMethod, entityMethod);
    if (links.isEmpty())
        return typename LinkValue<K, T, R>::Type();
    return LinkValue<K, T, R>::from(links.first());
}

// What the entity last belonged to through this link: a current relation when there is one,
// otherwise the relation that ended last (the latest HistoricValidTo); empty without either.
template<int K, class T, class R>
typename LinkValue<K, T, R>::Type mostRecent(const Entity& self, Side side, EntityQueryMethod entityMethod)
{
    const auto links = serviceOf(self).getLinks(R::TypeId, self, side, common::ConstantPredicate::All,
                                                RelationQueryMethod::IncludeEnded, entityMethod);
    const common::IEntityService::Link* latest = nullptr;
    QDateTime latestEnd;
    for (const auto& link : links) {
        const QDateTime ended = link.second
                                    ? link.second->fieldStore().getField(QStringLiteral("HistoricValidTo")).toDateTime()
                                    : QDateTime();
        if (!ended.isValid())
            return LinkValue<K, T, R>::from(link);
        if (!latest || ended > latestEnd) {
            latest = &link;
            latestEnd = ended;
        }
    }
    return latest ? LinkValue<K, T, R>::from(*latest) : typename LinkValue<K, T, R>::Type();
}

template<class R>
int count(const Entity& self, Side side, const common::Predicate& predicate, RelationQueryMethod relationMethod,
          EntityQueryMethod entityMethod)
{
    return serviceOf(self).getLinkCount(R::TypeId, self, side, predicate, relationMethod, entityMethod);
}

template<class R>
std::shared_ptr<R> add(const Entity& self, Side side, const std::shared_ptr<Entity>& other,
                       const std::shared_ptr<Relation>& relation)
{
    if (!other)
        throw std::invalid_argument("Cannot link " + self.getTypeName().toStdString() + " to an empty entity");
    return std::dynamic_pointer_cast<R>(serviceOf(self).addLink(R::TypeId, self, side, other, relation));
}

template<class R>
std::shared_ptr<R> setOrReplace(const Entity& self, Side side, const std::shared_ptr<Entity>& other,
                                const std::shared_ptr<Relation>& relation)
{
    if (!other)
        throw std::invalid_argument("Cannot link " + self.getTypeName().toStdString() + " to an empty entity");
    return std::dynamic_pointer_cast<R>(serviceOf(self).setOrReplaceLink(R::TypeId, self, side, other, relation));
}

// Between the same two entities the relation object is replaced (an update); towards another
// entity the old relation goes and a new link is made.
template<class R>
void replace(const Entity& self, Side side, const std::shared_ptr<Entity>& oldOther,
             const std::shared_ptr<Relation>& oldRelation, const std::shared_ptr<Entity>& newOther,
             const std::shared_ptr<Relation>& newRelation)
{
    auto& service = serviceOf(self);
    if (oldOther && newOther && oldOther == newOther && oldRelation && newRelation) {
        service.replaceRelation(oldRelation, newRelation);
        return;
    }
    if (oldRelation)
        service.removeRelation(oldRelation);
    else if (oldOther)
        service.removeLink(R::TypeId, self, side, *oldOther);
    if (newOther)
        service.addLink(R::TypeId, self, side, newOther, newRelation);
}

template<class R>
int remove(const Entity& self, Side side, const std::shared_ptr<Entity>& other)
{
    if (!other)
        return 0;
    return serviceOf(self).removeLink(R::TypeId, self, side, *other);
}

template<class R>
int clear(const Entity& self, Side side)
{
    return serviceOf(self).clearLinks(R::TypeId, self, side);
}

} // namespace orvane::db::links
