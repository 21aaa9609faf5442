#pragma once

#include "libs/core/models/CheckableEntityModel.h"
#include "libs/entity/EntityEnums.h"

#include <QList>
#include <QMap>
#include <QPersistentModelIndex>

#include <array>
#include <functional>

namespace orvane::client::core {

// A checkable model of event codes grouped under category items. Every code is placed at most
// once: the first category that lists it keeps it, and an excluded code is never placed.
// Category items get the aux ids 1, 2, 3… in creation order; a code's item gets −8 × the code.
class FilteredEventTypeSelectorModel : public CheckableEntityModel
{
    Q_OBJECT

public:
    using Describe = std::function<QString(db::EventCode code)>;

    // Without a describing function a code shows its number.
    FilteredEventTypeSelectorModel(std::shared_ptr<EntityManager> entityManager, Describe describe,
                                   QObject* parent = nullptr);

    template<size_t N>
    QModelIndex addEventCategory(const QString& title, const std::array<db::EventCode, N>& codes,
                                 const QModelIndex& parent = QModelIndex())
    {
        const QModelIndex category = addCategoryItem(title, parent);
        for (const db::EventCode code : codes)
            placeCode(code, category);
        return category;
    }

    template<size_t N>
    void excludeEventCodes(const std::array<db::EventCode, N>& codes)
    {
        for (const db::EventCode code : codes) {
            if (!eventCodeGroups.contains(code))
                eventCodeGroups.insert(code, QModelIndex());
        }
    }

    static int auxIdOfCode(db::EventCode code) { return -8 * static_cast<int>(code); }

    QMap<db::EventCode, QModelIndex> eventCodeGroups;
    QList<QPersistentModelIndex> categoryIndexes;
    int auxItemCounter = 0;

private:
    QModelIndex addCategoryItem(const QString& title, const QModelIndex& parent);
    void placeCode(db::EventCode code, const QModelIndex& category);

    Describe describe;
};

} // namespace orvane::client::core
