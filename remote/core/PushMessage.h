#pragma once

#include "serialization/records/LoadedPluginCheck.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QSet>
#include <QString>

#include <experimental/optional>

namespace orvane::remote {

// One pushed signal or callback invocation, held by the top-level member "signal" or
// "callback": the signal's name (or the callback's identifier), the payload and the payload
// type's name. Members are matched by name; an absent one keeps its fresh value.
template<class P>
struct PushMessage
{
    QString signalName;
    P params{};
    std::experimental::optional<QString> typeInfo;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(
            ar, {ORVANE_FIELD(Archive, signalName), ORVANE_FIELD(Archive, params), ORVANE_FIELD(Archive, typeInfo)});
    }
};

// A callback message without type information: only its identifier is read.
struct PushMessageHeader
{
    QString signalName;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, signalName)});
    }
};

// The payload of parameterless signals and of callback removals: any object or array, unread.
struct NoParams
{
    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {});
    }
};

// "traversalsUpdated": {"traversalIds": [ids]}.
struct TraversalsUpdatedParams
{
    QSet<int> traversalIds;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, traversalIds)});
    }
};

// "exportProgress": {"progressPercentage": n}.
struct ExportProgressParams
{
    int progressPercentage = 0;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, progressPercentage)});
    }
};

// "loadedPluginsChanged": {"plugins": [plug-ins]}.
struct LoadedPluginsChangedParams
{
    QList<common::LoadedPluginCheck> plugins;

    template<class Archive>
    void serialize(Archive& ar)
    {
        serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, plugins)});
    }
};

} // namespace orvane::remote
