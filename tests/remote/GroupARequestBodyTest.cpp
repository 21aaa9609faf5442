#include "remote/groupa/AccessControlRequests.h"
#include "remote/groupa/AdvancedControlRequests.h"
#include "remote/groupa/AttendanceRequests.h"
#include "remote/groupa/AuthenticationRequests.h"

#include "libs/entity/CalendarDayOffEntry.h"
#include "libs/entity/WorkTimelineGroup.h"

#include <gtest/gtest.h>

#include <QUuid>

using namespace orvane::remote::groupa;

namespace grouparequestbody {

const QUuid callbackToken(QStringLiteral("{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}"));

template<class P>
std::shared_ptr<orvane::common::Callback<P>> makeCallback()
{
    return std::make_shared<orvane::common::Callback<P>>(typename orvane::common::Callback<P>::Function(),
                                                         callbackToken, nullptr);
}

struct BodyCase
{
    const char* name;
    std::function<QString()> encode;
    const char* body;
};

const BodyCase bodyCases[] = {
    {"users 3 and 7",
     [] {
         accesscontrol::getDataForAccessGroupsPage r;
         r.userIds = QList<int>{3, 7};
         return encode(r);
     },
     "{\n    \"context\": \"\",\n    \"userIds\": [\n        3,\n        7\n    ]\n}"},
    {"no users: context alone", [] { return encode(accesscontrol::getDataForAccessGroupsPage{}); },
     "{\n    \"context\": \"\"\n}"},
    {"no arguments", [] { return encode(accesscontrol::getDataForTimeProfilesPage{}); }, "{\n}"},
    {"every member left out", [] { return encode(accesscontrol::getDataForEditTimeProfileDialog{}); }, "{\n}"},
    {"optional integer 0 is sent",
     [] {
         accesscontrol::getDataForEditDoorProfileDialog r;
         r.profileId = 0;
         return encode(r);
     },
     "{\n    \"profileId\": 0,\n    \"context\": \"\"\n}"},
    {"one id of six",
     [] {
         accesscontrol::getDataForAccessPrivilegeDialog r;
         r.zoneId = 5;
         r.context.companyId_ = 12; // never sent
         return encode(r);
     },
     "{\n    \"zoneId\": 5,\n    \"context\": \"\"\n}"},
    {"empty list and false flag",
     [] { return encode(accesscontrol::markZonesProtected{}); },
     "{\n    \"zoneIds\": [],\n    \"prot\": false,\n    \"context\": \"\"\n}"},
    {"callback directly after context",
     [] {
         accesscontrol::removeAccessGroups r;
         r.accessGroupIds = {9};
         r.callback = makeCallback<orvane::common::UploadRequestResult>();
         return encode(r);
     },
     "{\n    \"accessGroupIds\": [\n        9\n    ],\n    \"context\": \"\",\n    \"callback\": {\n"
     "        \"polymorphic_id\": 1073741824,\n        \"ptr_wrapper\": {\n            \"id\": 2147483649,\n"
     "            \"data\": {\n                \"token\": \"{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}\"\n"
     "            }\n        }\n    }\n}"},
    {"null data set, auto upload",
     [] {
         accesscontrol::saveDataForAccessMapPage r;
         r.autoUpload = true;
         return encode(r);
     },
     "{\n    \"modifiedData\": {\n        \"polymorphic_id\": 0\n    },\n    \"context\": \"\",\n"
     "    \"autoUpload\": true\n}"},
    {"empty headers and theme",
     [] { return encode(accesscontrol::exportAccessMap{}); },
     "{\n    \"datetime\": \"\",\n    \"formats\": {\n        \"dateTimeFormat\": \"\",\n"
     "        \"cardNumberFormat\": 0,\n        \"decimalPoint\": \"\",\n        \"separator\": \"\",\n"
     "        \"nameFormat\": \"\",\n        \"language\": \"\",\n        \"userData\": {},\n"
     "        \"isSinglePage\": false,\n        \"omitHeader\": false,\n        \"applyHeaderStyle\": false,\n"
     "        \"hideEmptyLines\": false\n    },\n    \"filteredRows\": {\n        \"headers\": []\n    },\n"
     "    \"filteredColumns\": {\n        \"headers\": []\n    },\n    \"theme\": {\n"
     "        \"productName\": \"\",\n        \"backgroundColor\": \"\",\n        \"publisher\": \"\"\n    },\n"
     "    \"context\": \"\"\n}"},
    {"escapes and raw UTF-8",
     [] {
         authentication::resetPassword r;
         r.username = QString::fromUtf8("a\"b\\c\n\t\x01\xc3\xa4/");
         return encode(r);
     },
     "{\n    \"username\": \"a\\\"b\\\\c\\n\\t\\u0001\xc3\xa4/\",\n    \"email\": \"\"\n}"},
    {"null bytes, out-of-range enumerations",
     [] {
         attendance::canImportWorktimeData r;
         r.identifier = static_cast<orvane::common::WorktimeImportIdentifier>(9);
         r.cardFormat = static_cast<orvane::common::CardDisplayFormat>(7);
         return encode(r);
     },
     "{\n    \"data\": \"<NULL>\",\n    \"identifier\": \"\",\n    \"cardFormat\": \"\",\n    \"context\": \"\"\n}"},
    {"bytes, names",
     [] {
         attendance::importWorktimeData r;
         r.data = QByteArray("\xff\x01", 2);
         r.identifier = orvane::common::WorktimeImportIdentifier::TaxNumber;
         r.cardFormat = orvane::common::CardDisplayFormat::F6h8d;
         return encode(r);
     },
     "{\n    \"data\": \"/wE=\",\n    \"identifier\": \"TaxNumber\",\n    \"cardFormat\": \"F6h8d\",\n"
     "    \"context\": \"\"\n}"},
    {"dates and date-times",
     [] {
         attendance::calculatePendingDayOffs r;
         r.startDate = QDate(2024, 2, 29);
         r.dayOffId = -4;
         return encode(r);
     },
     "{\n    \"startDate\": \"2024-02-29\",\n    \"endDate\": \"\",\n    \"userIds\": [],\n    \"dayOffId\": -4,\n"
     "    \"context\": \"\"\n}"},
    {"milliseconds",
     [] {
         advancedcontrol::getPatrolTraversalData_1 r;
         r.fromFilter = QDateTime(QDate(2024, 2, 29), QTime(8, 30, 0, 5));
         return encode(r);
     },
     "{\n    \"fromFilter\": \"2024-02-29 08:30:00.005\",\n    \"toFilter\": \"\",\n    \"routeIds\": [],\n"
     "    \"guardUserIds\": [],\n    \"guardGroupIds\": [],\n    \"statusFilter\": [],\n    \"context\": \"\"\n}"},
    {"integer map in key order",
     [] {
         attendance::removeActivityCodes r;
         r.activityIdsToRemoveWithReplacementsIds = {{17, 1}, {3, 2}};
         return encode(r);
     },
     "{\n    \"activityIdsToRemoveWithReplacementsIds\": {\n        \"3\": 2,\n        \"17\": 1\n    },\n"
     "    \"context\": \"\"\n}"},
    {"format flags, null holder callback",
     [] {
         attendance::getWorktimeData r;
         r.requiredFormats = {orvane::common::WorktimeDataFormat::None,
                              static_cast<orvane::common::WorktimeDataFormat>(0x03),
                              orvane::common::WorktimeDataFormat::ShiftOnly};
         QString body = encode(r);
         return body.mid(body.indexOf(QLatin1String("    \"requiredFormats\"")));
     },
     "    \"requiredFormats\": [\n        \"None\",\n        \"None|Intervals|Aggregated\",\n        \"None|ShiftOnly\"\n"
     "    ],\n    \"context\": \"\",\n    \"holderCallback\": {\n        \"polymorphic_id\": 0\n    }\n}"},
    {"pairs",
     [] {
         attendance::getLockedUsersOnInterval r;
         r.newLockings = {qMakePair(1, 2)};
         return encode(r);
     },
     "{\n    \"userIds\": [],\n    \"fromDate\": \"\",\n    \"toDate\": \"\",\n    \"newLockings\": [\n        {\n"
     "            \"first\": 1,\n            \"second\": 2\n        }\n    ],\n    \"context\": \"\"\n}"},
    {"false optional flag left out", [] { return encode(attendance::generateTestUsers{}); },
     "{\n    \"context\": \"\",\n    \"userCount\": 0,\n    \"nameSchema\": \"\"\n}"},
    {"privilege listener: context, then the callback",
     [] {
         authentication::listenToPrivilegeChanges r;
         r.callback = makeCallback<orvane::common::PrivilegeSet>();
         return encode(r);
     },
     "{\n    \"context\": \"\",\n    \"callback\": {\n        \"polymorphic_id\": 1073741824,\n"
     "        \"ptr_wrapper\": {\n            \"id\": 2147483649,\n            \"data\": {\n"
     "                \"token\": \"{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}\"\n            }\n        }\n    }\n}"},
    {"privilege listener without a callback: the null form",
     [] { return encode(authentication::listenToPrivilegeChanges{}); },
     "{\n    \"context\": \"\",\n    \"callback\": {\n        \"polymorphic_id\": 0\n    }\n}"},
    {"shift calendar page, default ordering left out",
     [] {
         attendance::getUserDataForShiftCalendarTab_1 r;
         r.from = QDate(2024, 3, 1);
         r.end = QDate(2024, 3, 31);
         r.departments = {2};
         r.pageSize = 50;
         return encode(r);
     },
     "{\n    \"from\": \"2024-03-01\",\n    \"end\": \"2024-03-31\",\n    \"departments\": [\n        2\n    ],\n"
     "    \"withoutDepartment\": false,\n    \"users\": [],\n    \"worktimeProfiles\": [],\n"
     "    \"withoutWorktimeProfile\": false,\n    \"pageSize\": 50,\n    \"pageOffset\": 0,\n    \"context\": \"\"\n}"},
    {"shift calendar page with job title, empty ordering sent",
     [] {
         attendance::getUserDataForShiftCalendarTab_2 r;
         r.withoutWorktimeProfile = true;
         r.jobTitle = QStringLiteral("Nurse");
         r.hadrellLines = {1};
         r.orderingList = QList<orvane::db::UserQuery::getProjectionForUserShiftsOrdering>();
         return encode(r);
     },
     "{\n    \"from\": \"\",\n    \"end\": \"\",\n    \"departments\": [],\n    \"withoutDepartment\": false,\n"
     "    \"users\": [],\n    \"worktimeProfiles\": [],\n    \"withoutWorktimeProfile\": true,\n"
     "    \"jobTitle\": \"Nurse\",\n    \"hadrellLines\": [\n        1\n    ],\n    \"pageSize\": 0,\n"
     "    \"pageOffset\": 0,\n    \"context\": \"\",\n    \"orderingList\": []\n}"},
    {"shift calendar export, two ordering terms after context",
     [] {
         attendance::exportShiftCalendar r;
         r.shiftFormat.shiftFormat_ = orvane::common::WorkShiftFormat::ShiftName;
         r.orderingList = QList<orvane::db::UserQuery::getProjectionForUserShiftsOrdering>{
             orvane::db::UserQuery::getProjectionForUserShiftsOrdering::user_displayName_Ascending,
             orvane::db::UserQuery::getProjectionForUserShiftsOrdering(QStringLiteral("user_id_Descending"))};
         const QString body = encode(r);
         return body.mid(body.indexOf(QLatin1String("    \"shiftFormat\"")));
     },
     "    \"shiftFormat\": {\n        \"shiftFormat\": \"ShiftName\",\n        \"exportIncludes\": \"\",\n"
     "        \"includeGuessedShifts\": false\n    },\n    \"from\": \"\",\n    \"to\": \"\",\n    \"userIds\": [],\n"
     "    \"context\": \"\",\n    \"orderingList\": [\n        \"user_displayName_Ascending\",\n"
     "        \"user_id_Descending\"\n    ]\n}"},
    {"shift calendar export, default ordering: context last",
     [] {
         const QString body = encode(attendance::exportShiftCalendar{});
         return body.mid(body.indexOf(QLatin1String("    \"userIds\"")));
     },
     "    \"userIds\": [],\n    \"context\": \"\"\n}"},
    {"take day off: empty trailing members left out",
     [] {
         attendance::getDataForTakeDayOffDialog r;
         r.userIdsAndDates = {{12, {{QDate(2024, 5, 2), 4}, {QDate(2024, 5, 1), 8}}}, {3, {}}};
         r.dayOffTypeId = 6;
         r.referenceData = QDate(2024, 5, 1);
         return encode(r);
     },
     "{\n    \"userIdsAndDates\": {\n        \"3\": {},\n        \"12\": {\n            \"2024-05-01\": 8,\n"
     "            \"2024-05-02\": 4\n        }\n    },\n    \"dayOffTypeId\": 6,\n"
     "    \"referenceData\": \"2024-05-01\",\n    \"context\": \"\"\n}"},
    {"take day off: entries numbered per body, a repeated entry by its number",
     [] {
         auto first = std::make_shared<orvane::db::CalendarDayOffEntry>();
         first->setId(31);
         auto second = std::make_shared<orvane::db::CalendarDayOffEntry>();
         second->setId(32);
         attendance::getDataForTakeDayOffDialog r;
         r.pendingDayOffsByUser = DayOffEntriesByUser{{-7, {first, second}}, {2, {first}}, {5, {}}};
         r.deletedDayOffIds = QSet<int>{9};
         const QString body = encode(r);
         return body.mid(body.indexOf(QLatin1String("    \"context\"")));
     },
     "    \"context\": \"\",\n    \"pendingDayOffsByUser\": {\n        \"-7\": [\n            {\n"
     "                \"polymorphic_id\": 1073741824,\n                \"ptr_wrapper\": {\n"
     "                    \"id\": 2147483649,\n                    \"data\": {\n                        \"id\": 31,\n"
     "                        \"fields\": {}\n                    }\n                }\n            },\n            {\n"
     "                \"polymorphic_id\": 1073741824,\n                \"ptr_wrapper\": {\n"
     "                    \"id\": 2147483650,\n                    \"data\": {\n                        \"id\": 32,\n"
     "                        \"fields\": {}\n                    }\n                }\n            }\n        ],\n"
     "        \"2\": [\n            {\n                \"polymorphic_id\": 1073741824,\n"
     "                \"ptr_wrapper\": {\n                    \"id\": 1\n                }\n            }\n        ],\n"
     "        \"5\": []\n    },\n    \"deletedDayOffIds\": [\n        9\n    ]\n}"},
    {"optional report columns as key and value items",
     [] {
         auto group = std::make_shared<orvane::db::WorkTimelineGroup>();
         group->setId(40);
         orvane::common::ReportColumn later;
         later.additionalData_ = 2;
         orvane::common::ReportColumn earlier;
         earlier.customHeader_ = QStringLiteral("Start");
         attendance::saveDataForAttendanceReportSettingsOptionalColumns r;
         r.profileId = 8;
         r.fixedMap = ReportColumnsByGroup{{group, {{later, 5}, {earlier, 1}}}};
         return encode(r);
     },
     "{\n    \"profileId\": 8,\n    \"fixedMap\": [\n        {\n            \"key\": {\n"
     "                \"polymorphic_id\": 1073741824,\n                \"ptr_wrapper\": {\n"
     "                    \"id\": 2147483649,\n                    \"data\": {\n                        \"id\": 40,\n"
     "                        \"fields\": {}\n                    }\n                }\n            },\n"
     "            \"value\": [\n                {\n                    \"key\": {\n"
     "                        \"columnType\": \"Username\",\n                        \"additionalData\": 0,\n"
     "                        \"reportLevel\": \"None\",\n                        \"customHeader\": \"Start\"\n"
     "                    },\n                    \"value\": 1\n                },\n                {\n"
     "                    \"key\": {\n                        \"columnType\": \"Username\",\n"
     "                        \"additionalData\": 2,\n                        \"reportLevel\": \"None\",\n"
     "                        \"customHeader\": \"\"\n                    },\n                    \"value\": 5\n"
     "                }\n            ]\n        }\n    ],\n    \"context\": \"\"\n}"},
    {"no optional columns", [] { return encode(attendance::saveDataForAttendanceReportSettingsOptionalColumns{}); },
     "{\n    \"profileId\": 0,\n    \"fixedMap\": [],\n    \"context\": \"\"\n}"},
};

} // namespace grouparequestbody

TEST(GroupARequestBody, BodiesByteForByte)
{
    for (const auto& c : grouparequestbody::bodyCases)
        EXPECT_EQ(c.encode().toStdString(), std::string(c.body)) << c.name;
}

TEST(GroupARequestBody, RemoveCallbackBody)
{
    const QUuid token = grouparequestbody::callbackToken;
    EXPECT_EQ(toJson(token, QStringLiteral("callback")).toStdString(),
              "{\n    \"callback\": \"{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}\"\n}");
    EXPECT_EQ(toJson(token, QString()).toStdString(), "{\n    \"value0\": \"{0a1b2c3d-4e5f-6071-8293-a4b5c6d7e8f9}\"\n}");
    EXPECT_EQ(emptyArgumentsJson().toStdString(), "{\n}");
}

// Pointer numbers are counted per body across members: the data set takes the first, the callback
// the next; a fresh body starts again at the first.
TEST(GroupARequestBody, PointerNumbersPerBody)
{
    accesscontrol::saveDataForAccessGroupsPage r;
    r.modifiedData = std::make_shared<orvane::common::DataSet>();
    r.callback = grouparequestbody::makeCallback<orvane::common::UploadRequestResult>();
    for (int round = 0; round < 2; ++round) {
        const QString body = encode(r);
        EXPECT_EQ(body.count(QStringLiteral("\"id\": 2147483649")), 1) << body.toStdString();
        EXPECT_EQ(body.count(QStringLiteral("\"id\": 2147483650")), 1) << body.toStdString();
        EXPECT_LT(body.indexOf(QStringLiteral("2147483649")), body.indexOf(QStringLiteral("2147483650")));
    }
}

// A data set of a derived type has no registered output form: the body is refused.
TEST(GroupARequestBody, UnregisteredDataSetTypeFails)
{
    struct DerivedSet : orvane::common::DataSet
    {
    };
    accesscontrol::removeDoorProfiles r;
    r.changes = std::make_shared<DerivedSet>();
    try {
        encode(r);
        FAIL() << "no exception";
    } catch (const cereal::Exception& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Trying to save an unregistered polymorphic type (", 0), 0u) << e.what();
    }
}

// Login-family bodies and replies stay out of the log both ways; password changes keep the request out.
TEST(GroupARequestBody, LogDiscretion)
{
    using namespace authentication;
    const std::pair<Quiet, Quiet> cases[] = {
        {cardLogin::quiet, Quiet::Both},          {clientLogin::quiet, Quiet::Both},
        {login::quiet, Quiet::Both},              {testLogin::quiet, Quiet::Both},
        {userLogin::quiet, Quiet::Both},          {externalLogin::quiet, Quiet::Both},
        {externalUserLogin::quiet, Quiet::Both},  {changeLostPassword::quiet, Quiet::Request},
        {changePassword::quiet, Quiet::Request},  {resetPassword::quiet, Quiet::None},
        {accesscontrol::removeAccessGroups::quiet, Quiet::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.first, c.second);
}
