#include "remote/core/FromJson.h"
#include "remote/records/registerRemoteTypes.h"

#include "libs/common/AdministratorData.h"
#include "libs/common/AutomatedReportTask.h"
#include "libs/common/DataSet.h"
#include "libs/common/UserDataResponse.h"
#include "libs/common/WorktimeCacheInconsistency.h"
#include "libs/serialization/DTOSerializers.h"
#include "libs/serialization/EnumSerializers.h"
#include "serialization/registry/TypeCatalogue.h"

#include <QMetaType>

#include <gtest/gtest.h>

#include <sstream>

using namespace orvane;

namespace remote_records_test {

// T read from the value of the document's one member "v".
template<class T>
T read(const QString& json, T value = T())
{
    sqnd::serialization::JsonInput input(json.toUtf8());
    input.archive().setNextName("v");
    serialization::readValue(input.archive(), value);
    return value;
}

template<class T>
std::string write(const T& value)
{
    std::ostringstream out;
    {
        cereal::JSONOutputArchive ar(out, cereal::JSONOutputArchive::Options::NoIndent());
        ar.setNextName("v");
        serialization::writeValue(ar, value);
    }
    // Compact, member order kept (the texts of these tests hold no line breaks or ": ").
    QString text = QString::fromStdString(out.str());
    text.remove(QLatin1Char('\n')).replace(QStringLiteral("\": "), QStringLiteral("\":"));
    return text.toStdString();
}

std::string readFailure(const std::function<void()>& reading)
{
    try {
        reading();
    } catch (const std::exception& error) {
        return error.what();
    }
    return std::string();
}

} // namespace remote_records_test

TEST(AutomatedReportTaskRecord, MembersByNameInAnyOrderAndWrittenInTableOrder)
{
    using remote_records_test::read;
    const auto task = read<common::AutomatedReportTask>(QStringLiteral(R"({"v":{"reportName":"Monthly","id":"r-1"}})"));
    EXPECT_EQ(task.id_, QStringLiteral("r-1"));
    EXPECT_EQ(task.reportName_, QStringLiteral("Monthly"));

    const auto partial = read<common::AutomatedReportTask>(QStringLiteral(R"({"v":{"extra":[1],"reportName":"Daily"}})"));
    EXPECT_TRUE(partial.id_.isEmpty());
    EXPECT_EQ(partial.reportName_, QStringLiteral("Daily"));

    EXPECT_EQ(remote_records_test::write(task), R"({"v":{"id":"r-1","reportName":"Monthly"}})");
}

TEST(AutomatedReportTaskRecord, RegisteredUnderItsFullName)
{
    serialization::registerSerializationTypes();
    remote::registerRemoteTypes();
    const std::string key = "orvane::common::AutomatedReportTask";
    const int id = qMetaTypeId<common::AutomatedReportTask>();
    EXPECT_EQ(qMetaTypeId<common::AutomatedReportTask>(), id);
    EXPECT_STREQ(QMetaType::typeName(id), key.c_str());
    ASSERT_TRUE(sqnd::serialization::DTOSerializers::qserializers.count(key));
    ASSERT_TRUE(sqnd::serialization::DTOSerializers::qdeserializers.count(key));
    ASSERT_TRUE(sqnd::serialization::EnumSerializers::qserializers.count("orvane::common::WorktimeCacheInconsistency"));

    // A variant of another type is refused rather than written as an empty record.
    std::ostringstream out;
    cereal::JSONOutputArchive ar(out);
    EXPECT_THROW(sqnd::serialization::DTOSerializers::qserializers.at(key)(ar, QVariant(7), std::string("v")),
                 std::runtime_error);

    // The variant reader stores the record only after a complete read.
    QVariant variant(5);
    sqnd::serialization::JsonInput missing(QByteArrayLiteral(R"({"other":{}})"));
    EXPECT_THROW(sqnd::serialization::DTOSerializers::qdeserializers.at(key)(missing.archive(), variant,
                                                                             std::string("v")),
                 cereal::Exception);
    EXPECT_EQ(variant, QVariant(5));

    sqnd::serialization::JsonInput present(QByteArrayLiteral(R"({"v":{"id":"a","reportName":"b"}})"));
    sqnd::serialization::DTOSerializers::qdeserializers.at(key)(present.archive(), variant, std::string("v"));
    EXPECT_EQ(variant.value<common::AutomatedReportTask>().reportName_, QStringLiteral("b"));
}

TEST(WorktimeCacheInconsistencyNames, WholeNamesOnlyAndNoNameOutsideTheTable)
{
    using common::WorktimeCacheInconsistency;
    using remote_records_test::read;
    EXPECT_EQ(read<WorktimeCacheInconsistency>(QStringLiteral(R"({"v":"MissingCommon"})")),
              WorktimeCacheInconsistency::MissingCommon);
    EXPECT_EQ(read<WorktimeCacheInconsistency>(QStringLiteral(R"({"v":"missingCommon"})"),
                                               WorktimeCacheInconsistency::MultipleBalance),
              WorktimeCacheInconsistency::MultipleBalance);
    EXPECT_EQ(remote_records_test::write(WorktimeCacheInconsistency::MultipleIntervals), R"({"v":"MultipleIntervals"})");
    EXPECT_EQ(remote_records_test::write(static_cast<WorktimeCacheInconsistency>(9)), R"({"v":""})");
}

// Members the records do not know are skipped, and reading goes on after them.
TEST(RemoteRecordReading, UnknownMembersAreSkippedNotStoppedAt)
{
    using remote_records_test::read;
    const auto admin = read<common::AdministratorData>(QStringLiteral(R"({"v":{"fullName":"b","x":1,"email":"a"}})"));
    EXPECT_EQ(admin.fullName_, QStringLiteral("b"));
    EXPECT_EQ(admin.email_, QStringLiteral("a"));

    const QString first = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString second = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const auto response = read<common::UserDataResponse>(
        QStringLiteral(R"({"v":{"token":1,"dataSet":{"token":"%1"},"userData":{"n":{"type":"int","value":3}},)"
                       R"("dataSet":{"token":"%2"}}})")
            .arg(first, second));
    ASSERT_TRUE(response.dataSet_);
    EXPECT_EQ(response.dataSet_->getToken(), QUuid(second));
    EXPECT_EQ(response.userData_.value(QStringLiteral("n")), QVariant(3));

    const auto withoutSet = read<common::UserDataResponse>(QStringLiteral(R"({"v":{"userData":{}}})"));
    EXPECT_FALSE(withoutSet.dataSet_);
}

TEST(RemoteContainerReading, FormsAndTheirFailures)
{
    using remote_records_test::read;
    using remote_records_test::readFailure;
    EXPECT_TRUE(read<QList<int>>(QStringLiteral(R"({"v":[]})"), QList<int>{1, 2, 3, 4, 5}).isEmpty());
    EXPECT_EQ((read<QMap<int, QList<int>>>(QStringLiteral(R"({"v":{"7":[1],"7":[2]}})")).count(7)), 2);
    EXPECT_EQ(readFailure([] { read<QSet<int>>(QStringLiteral(R"({"v":{"1":1}})")); }),
              "rapidjson internal assertion failure: IsArray()");
    EXPECT_EQ(readFailure([] { read<QPair<int, QDate>>(QStringLiteral(R"({"v":{"second":"2024-01-02"}})")); }),
              "JSON Parsing failed - provided NVP (first) not found");
    EXPECT_EQ(readFailure([] { read<QPair<int, int>>(QStringLiteral(R"({"v":7})")); }),
              "rapidjson internal assertion failure: IsObject()");
    // A key that is no number makes the reply undecodable instead of turning into key 0.
    EXPECT_FALSE(readFailure([] { read<QMap<int, int>>(QStringLiteral(R"({"v":{"12":1,"abc":2}})")); }).empty());

    using Ranges = QVector<QPair<QDate, QDate>>;
    const Ranges ranges{{QDate(2024, 1, 1), QDate(2024, 1, 31)}};
    EXPECT_EQ(remote_records_test::write(ranges), R"({"v":[{"first":"2024-01-01","second":"2024-01-31"}]})");
    EXPECT_EQ(read<Ranges>(QString::fromStdString(remote_records_test::write(ranges))), ranges);
}
