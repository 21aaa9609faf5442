#pragma once

#include "libs/common/DataSet.h"
#include "serialization/records/AuxUserItem.h"
#include "serialization/records/RecordFieldKinds.h"
#include "serialization/values/FieldTable.h"

#include <QList>
#include <QMap>

#include <memory>

namespace orvane::common {

// One page of a server-side projection query: the entities the rows refer to, the number of rows
// the whole query matched and the page's rows.
template<class Row>
struct ProjectionDataResponse
{
    std::shared_ptr<DataSet> dataSet;
    int totalCount = 0;
    QList<Row> projection;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            orvane::serialization::directDataSetField<Archive>("dataSet", dataSet),
            ORVANE_FIELD(Archive, totalCount),
            ORVANE_FIELD(Archive, projection),
        });
    }
};

// A page of vehicle events with the users its rows name, by user id.
template<class Row>
struct ProjectionDataResponseWithAuxUserItems
{
    ProjectionDataResponse<Row> projectionDataResponse;
    QMap<int, AuxUserItem> auxItems;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            ORVANE_FIELD(Archive, projectionDataResponse),
            ORVANE_FIELD(Archive, auxItems),
        });
    }
};

// A page of the event list with the ids of the videos deleted meanwhile.
template<class Row>
struct ProjectionDataResponseWithDeletedVideo
{
    std::shared_ptr<DataSet> dataSet;
    int totalCount = 0;
    QList<Row> projection;
    QList<int> deletedVideos;

    template<class Archive>
    void serialize(Archive& ar)
    {
        orvane::serialization::runFieldTable(ar, {
            orvane::serialization::directDataSetField<Archive>("dataSet", dataSet),
            ORVANE_FIELD(Archive, totalCount),
            ORVANE_FIELD(Archive, projection),
            ORVANE_FIELD(Archive, deletedVideos),
        });
    }
};

} // namespace orvane::common
