// Field tables of the records of libs/common that travel with remote calls and pushed signals.
// The records only declare serialize(); its two archive forms are built here once.
#include "libs/common/AdministratorData.h"
#include "libs/common/AutomatedReportTask.h"
#include "libs/common/DataSet.h"
#include "libs/common/UserDataResponse.h"
#include "serialization/values/DataSetSerialization.h"
#include "serialization/values/FieldTable.h"

namespace orvane::common {

template<class Archive>
void AutomatedReportTask::serialize(Archive& ar)
{
    serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, id_), ORVANE_FIELD(Archive, reportName_)});
}

// Members in any order; unknown ones are skipped and reading goes on past them.
template<class Archive>
void AdministratorData::serialize(Archive& ar)
{
    serialization::runFieldTable(ar, {ORVANE_FIELD(Archive, fullName_), ORVANE_FIELD(Archive, phone_),
                                      ORVANE_FIELD(Archive, email_)});
}

namespace remote_record_fields_detail {

// The data set of a user-data reply is the set's own object, not the shared-pointer form: a met
// member replaces the record's set with a fresh one; without the member the pointer stays.
serialization::FieldEntry<cereal::JSONInputArchive> dataSetInputField(std::shared_ptr<DataSet>& target)
{
    return {"dataSet", [&target](cereal::JSONInputArchive& ar, const char* name,
                                 serialization::SerializationStage stage) {
                if (stage != serialization::SerializationStage::Process)
                    return;
                auto dataSet = std::make_shared<DataSet>();
                ar.setNextName(name);
                ar.startNode();
                serialization::loadDataSet(ar, *dataSet);
                ar.finishNode();
                target = dataSet;
            }};
}

serialization::FieldEntry<cereal::JSONOutputArchive> dataSetOutputField(const std::shared_ptr<DataSet>& source)
{
    return {"dataSet", [&source](cereal::JSONOutputArchive& ar, const char* name,
                                 serialization::SerializationStage stage) {
                if (stage != serialization::SerializationStage::Process || !source)
                    return;
                ar.setNextName(name);
                ar.startNode();
                serialization::saveDataSet(ar, *source);
                ar.finishNode();
            }};
}

template<class Archive>
serialization::FieldEntry<Archive> dataSetField(std::shared_ptr<DataSet>& member)
{
    if constexpr (std::is_same_v<Archive, cereal::JSONInputArchive>)
        return dataSetInputField(member);
    else
        return dataSetOutputField(member);
}

} // namespace remote_record_fields_detail

template<class Archive>
void UserDataResponse::serialize(Archive& ar)
{
    serialization::runFieldTable(ar, {remote_record_fields_detail::dataSetField<Archive>(dataSet_),
                                      ORVANE_FIELD(Archive, userData_)});
}

#define ORVANE_REMOTE_RECORD_ARCHIVES(Record)                                  \
    template void Record::serialize<cereal::JSONInputArchive>(cereal::JSONInputArchive&); \
    template void Record::serialize<cereal::JSONOutputArchive>(cereal::JSONOutputArchive&);

ORVANE_REMOTE_RECORD_ARCHIVES(AutomatedReportTask)
ORVANE_REMOTE_RECORD_ARCHIVES(AdministratorData)
ORVANE_REMOTE_RECORD_ARCHIVES(UserDataResponse)

#undef ORVANE_REMOTE_RECORD_ARCHIVES

} // namespace orvane::common
