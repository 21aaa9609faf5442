#pragma once

#include "libs/core/models/EntityModelFilter.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QSet>

#include <functional>

namespace orvane::client::core {

class CheckableEntityModel;

// A filter that follows the checks of a selector's model: it accepts the checked entities, or,
// with a relation function, the entities reached from the checked ones (the users of checked
// departments). Nothing checked: the filter is empty and accepts everything.
class EntitySelectorFilter : public EntityModelFilter
{
    Q_OBJECT

public:
    using EntityPtr = std::shared_ptr<db::Entity>;
    using Related = std::function<QList<EntityPtr>(const EntityPtr& checked)>;

    explicit EntitySelectorFilter(CheckableEntityModel* selectorModel, QObject* parent = nullptr);
    EntitySelectorFilter(CheckableEntityModel* selectorModel, Related related, QObject* parent = nullptr);

    bool filterAcceptsEntity(const EntityPtr& entity) const override;
    bool isFilterEmpty() const override;

public slots:
    // Reads the checks again (also when what the relation function answers has changed).
    void refresh();

private:
    QPointer<CheckableEntityModel> selectorModel;
    Related related;
    QSet<QPair<int, int>> accepted;
    bool empty = true;
};

} // namespace orvane::client::core
