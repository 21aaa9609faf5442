#include "libs/core/models/FilteredEventTypeSelectorModel.h"

namespace orvane::client::core {

FilteredEventTypeSelectorModel::FilteredEventTypeSelectorModel(std::shared_ptr<EntityManager> entityManager,
                                                               Describe describe, QObject* parent)
    : CheckableEntityModel(std::move(entityManager), parent)
    , describe(std::move(describe))
{
}

QModelIndex FilteredEventTypeSelectorModel::addCategoryItem(const QString& title, const QModelIndex& parent)
{
    ++auxItemCounter;
    const QModelIndex category = addAuxItemGeneric({title}, auxItemCounter, parent);
    categoryIndexes.append(QPersistentModelIndex(category));
    return category;
}

void FilteredEventTypeSelectorModel::placeCode(db::EventCode code, const QModelIndex& category)
{
    if (eventCodeGroups.contains(code))
        return;
    eventCodeGroups.insert(code, category);
    const QString text = describe ? describe(code) : QString::number(static_cast<int>(code));
    addAuxItemGeneric({text}, auxIdOfCode(code), category);
}

} // namespace orvane::client::core

#include "moc_FilteredEventTypeSelectorModel.cpp"
