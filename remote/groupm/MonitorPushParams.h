#pragma once

#include "serialization/values/FieldTable.h"

#include <QList>

namespace orvane::remote::groupm {

// "eventsReceived": {"pushedEventIds": [ids], "polledEventIds": [ids], "mayHaveAlerts": b}.
struct EventsReceivedParams
{
    QList<int> pushedEventIds;
    QList<int> polledEventIds;
    bool mayHaveAlerts = false;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, pushedEventIds), ORVANE_FIELD(Archive, polledEventIds),
                                          ORVANE_FIELD(Archive, mayHaveAlerts)});
    }
};

// "collectingEventsChanged": {"total": n, "received": n}.
struct CollectingEventsChangedParams
{
    int total = 0;
    int received = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, total), ORVANE_FIELD(Archive, received)});
    }
};

} // namespace orvane::remote::groupm
