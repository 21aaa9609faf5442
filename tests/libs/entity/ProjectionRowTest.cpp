// Projection rows and ordering terms of the event, card, certificate and upload-log queries:
// the texts the terms carry, and rows read from and written to their JSON objects.
#include "libs/entity/CardQuery.h"
#include "libs/entity/CertificateQuery.h"
#include "libs/entity/EventQuery.h"
#include "libs/entity/UploadLogQuery.h"
#include "libs/serialization/JsonInput.h"
#include "serialization/values/ValueIO.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace orvane::db;

namespace projection_row_test {

template<class Row>
Row readRow(const std::string& object, Row row = Row{})
{
    sqnd::serialization::JsonInput input("{\"r\":" + object + "}");
    input.archive().setNextName("r");
    orvane::serialization::readValue(input.archive(), row);
    return row;
}

template<class Row>
std::string writeRow(const Row& row)
{
    std::ostringstream stream;
    {
        cereal::JSONOutputArchive ar(stream, cereal::JSONOutputArchive::Options::NoIndent());
        ar.setNextName("r");
        orvane::serialization::writeValue(ar, row);
    }
    // Without indentation the archive still breaks lines and spaces after names: drop both.
    std::string compact;
    const std::string text = stream.str();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == ' ' && i > 0 && text[i - 1] == ':'))
            continue;
        compact += text[i];
    }
    return compact;
}

struct TermRow
{
    QString actual;
    const char* expected;
};

TEST(ProjectionRowTest, OrderingTermsCarryColumnAndDirection)
{
    const TermRow rows[] = {
        {CardQuery::getProjectionForCardListOrdering::card_user_displayName_Descending.text(), "card_user_displayName_Descending"},
        {CardQuery::getProjectionForCardListOrdering::card_status_state_Ascending.text(), "card_status_state_Ascending"},
        {CertificateQuery::getProjectionForCertificateListOrdering::certificate_validTo_Ascending.text(), "certificate_validTo_Ascending"},
        {CertificateQuery::getProjectionForCertificateListOrdering::certificate_user_department_name_Descending.text(),
         "certificate_user_department_name_Descending"},
        {EventQuery::getProjectionForTruckEventsOrdering::event_acuTimestamp_Descending.text(), "event_acuTimestamp_Descending"},
        {EventQuery::getProjectionForTruckEventsOrdering::event_truck_recognizedLicensePlate_Ascending.text(),
         "event_truck_recognizedLicensePlate_Ascending"},
        {UploadLogQuery::getProjectionForUploadLogOrdering::uploadlog_transactions_started_Descending.text(),
         "uploadlog_transactions_started_Descending"},
        {UploadLogQuery::getProjectionForUploadLogOrdering::uploadlog_method_Ascending.text(), "uploadlog_method_Ascending"},
        {EventQuery::getProjectionForEventListOrdering(QStringLiteral("event_id_Ascending")).text(), "event_id_Ascending"},
    };
    for (const TermRow& row : rows)
        EXPECT_EQ(row.actual, QString::fromLatin1(row.expected));
    using Card = CardQuery::getProjectionForCardListOrdering;
    EXPECT_EQ(Card::card_validTo_Ascending, Card(QStringLiteral("card_validTo_Ascending")));
    EXPECT_NE(Card::card_validTo_Ascending, Card::card_validTo_Descending);
}

TEST(ProjectionRowTest, RowsReadTheColumnsPresentAndLeaveTheOthersEmpty)
{
    const auto event = readRow<EventQuery::getProjectionForEventListRow>(
        R"({"event_id": 7, "event_readerId": 12, "event_userName": "Kovacs Anna", "event_isAlert": true,
            "event_acuTimestamp": "2025-03-04 08:15:30.250", "event_recordingData": {"x": 1}, "unknown": [1, 2]})");
    ASSERT_TRUE(event.event_id_);
    EXPECT_EQ(*event.event_id_, 7);
    EXPECT_EQ(*event.event_readerId_, 12);
    EXPECT_EQ(*event.event_userName_, QStringLiteral("Kovacs Anna"));
    EXPECT_TRUE(*event.event_isAlert_);
    EXPECT_EQ(event.event_acuTimestamp_->time(), QTime(8, 15, 30, 250));
    EXPECT_FALSE(event.event_truck_licensePlate_);
    EXPECT_FALSE(event.event_number_);

    // The reader id is a text in a vehicle event.
    const auto truck = readRow<EventQuery::getProjectionForTruckEventsRow>(R"({"event_readerId": "R-12", "event_truck_isPassenger": false})");
    EXPECT_EQ(*truck.event_readerId_, QStringLiteral("R-12"));
    EXPECT_FALSE(*truck.event_truck_isPassenger_);

    const auto certificate = readRow<CertificateQuery::getProjectionForCertificateListRow>(
        R"({"certificate_validFrom": "2025-01-31", "certificate_certificateType_isActive": false})");
    EXPECT_EQ(*certificate.certificate_validFrom_, QDate(2025, 1, 31));
    EXPECT_FALSE(*certificate.certificate_certificateType_isActive_);

    // A row read again holds only what the second object carries.
    UploadLogQuery::getProjectionForUploadLogRow upload;
    upload.uploadlog_message_ = QStringLiteral("stale");
    upload = readRow(R"({"uploadlog_transactions_acu_serial": "A-100"})", upload);
    EXPECT_FALSE(upload.uploadlog_message_);
    EXPECT_EQ(*upload.uploadlog_transactions_acu_serial_, QStringLiteral("A-100"));

    EXPECT_ANY_THROW(readRow<CardQuery::getProjectionForCardListRow>(R"({"card_id": "seven"})"));
    EXPECT_ANY_THROW(readRow<CardQuery::getProjectionForCardHistoryRow>(R"({"card_status_state": true})"));
}

TEST(ProjectionRowTest, RowsWriteOnlyTheirPresentColumns)
{
    CardQuery::getProjectionForCardHistoryRow history;
    history.card_id_ = 5;
    history.card_number_ = QStringLiteral("00042");
    EXPECT_EQ(writeRow(history), R"({"r":{"card_id":5,"card_number":"00042"}})");
    EXPECT_EQ(writeRow(CardQuery::getProjectionForCardListRow{}), R"({"r":{}})");
}

} // namespace projection_row_test
