#pragma once

// Every row of the entity library, checked through the row macros themselves: the fields of
// each class against the field store, and each link against the entity manager from both
// sides. A class whose row gains fields or links is covered without a new test; a class that
// gets its first row needs its line in the lists of EntityRowFieldTest.cpp and EntityRowLinkTest.cpp.
#include "libs/entity/AbstractDataHandlingRule.h"
#include "libs/entity/AccessGroup.h"
#include "libs/entity/AccessPrivilege.h"
#include "libs/entity/AccessTimeline.h"
#include "libs/entity/AccessZone.h"
#include "libs/entity/ActivityCode.h"
#include "libs/entity/ActivityCodeAssignment.h"
#include "libs/entity/ACU.h"
#include "libs/entity/ACUAntiPassbackAreaRelation.h"
#include "libs/entity/ACUHeadcountAreaRelation.h"
#include "libs/entity/ACUStatus.h"
#include "libs/entity/AdminGroup.h"
#include "libs/entity/AdminGroupRelation.h"
#include "libs/entity/Administrator.h"
#include "libs/entity/AdminPreferences.h"
#include "libs/entity/AdminPrivilege.h"
#include "libs/entity/AntiPassbackAreaAbstract.h"
#include "libs/entity/AntiPassbackAreaACU.h"
#include "libs/entity/AntiPassbackAreaGlobal.h"
#include "libs/entity/AntiPassbackConfig.h"
#include "libs/entity/AntiPassbackRuleAbstract.h"
#include "libs/entity/APBRuleExceptionGroup.h"
#include "libs/entity/APBRuleExceptionUser.h"
#include "libs/entity/AttendanceReportSettings.h"
#include "libs/entity/AttendanceRequest.h"
#include "libs/entity/AuditLogEntryAbstract.h"
#include "libs/entity/AutomatedReportLogEntry.h"
#include "libs/entity/AutomatedReportRule.h"
#include "libs/entity/BagcheckConfig.h"
#include "libs/entity/BagcheckRuleAbstract.h"
#include "libs/entity/BagcheckRuleCheckGroup.h"
#include "libs/entity/BagcheckRuleExceptionGroup.h"
#include "libs/entity/BagcheckRuleExceptionUser.h"
#include "libs/entity/BalanceHandlingConfiguration.h"
#include "libs/entity/BalancePeriod.h"
#include "libs/entity/BatteryTest.h"
#include "libs/entity/Breaktime.h"
#include "libs/entity/Brekka_DelegacyCategory.h"
#include "libs/entity/Brekka_PondraDelegacy.h"
#include "libs/entity/CalendarDayOffEntry.h"
#include "libs/entity/CalendarDelegacyEntry.h"
#include "libs/entity/CalendarException.h"
#include "libs/entity/CalendarExtraWorkDayEntry.h"
#include "libs/entity/CalendarRestDayEntry.h"
#include "libs/entity/CalendarShiftEntry.h"
#include "libs/entity/CalendarWorkDayEntry.h"
#include "libs/entity/Camera.h"
#include "libs/entity/Card.h"
#include "libs/entity/CardStatus.h"
#include "libs/entity/CardType.h"
#include "libs/entity/Certificate.h"
#include "libs/entity/CertificateType.h"
#include "libs/entity/CompanyCalendar.h"
#include "libs/entity/CustomActivity.h"
#include "libs/entity/CustomField.h"
#include "libs/entity/DashboardSettings.h"
#include "libs/entity/DayOffLimitCorrection.h"
#include "libs/entity/DayOffType.h"
#include "libs/entity/DayOffTypeUserRelation.h"
#include "libs/entity/DayType.h"
#include "libs/entity/DefaultDepartmentResponsibleRelation.h"
#include "libs/entity/Delegacy.h"
#include "libs/entity/Department.h"
#include "libs/entity/DepartmentResponsibleUserRelation.h"
#include "libs/entity/DepartmentUserRelation.h"
#include "libs/entity/DisasterPlan.h"
#include "libs/entity/DisasterPlansAuxRelayACUsRelation.h"
#include "libs/entity/DisasterPlanTriggerAuxInputACUsRelation.h"
#include "libs/entity/Door.h"
#include "libs/entity/DoorCameraRelation.h"
#include "libs/entity/DoorProfile.h"
#include "libs/entity/DoorProfileDoorRelation.h"
#include "libs/entity/DoorReaderRelation.h"
#include "libs/entity/DoorsMonitorRelation.h"
#include "libs/entity/DoorStatus.h"
#include "libs/entity/DoorTimeline.h"
#include "libs/entity/EmailLogDataHandlingRule.h"
#include "libs/entity/EmailLogEntry.h"
#include "libs/entity/EmailNotificationRule.h"
#include "libs/entity/EmailNotificationRuleDoorsRelation.h"
#include "libs/entity/Evacuation.h"
#include "libs/entity/EvacuationArea.h"
#include "libs/entity/Event.h"
#include "libs/entity/EventDataHandlingRule.h"
#include "libs/entity/FingerprintTemplate.h"
#include "libs/entity/GuestDeletion_Configuration.h"
#include "libs/entity/GuestType.h"
#include "libs/entity/HeadcountAreaAbstract.h"
#include "libs/entity/HeadcountAreaACU.h"
#include "libs/entity/HeadcountAreaGlobal.h"
#include "libs/entity/HeadcountLimitConfig.h"
#include "libs/entity/HeadcountRuleAbstract.h"
#include "libs/entity/HeadcountRuleExceptionGroup.h"
#include "libs/entity/HeadcountRuleExceptionUser.h"
#include "libs/entity/HeadcountRuleGroupMaximum.h"
#include "libs/entity/HeadcountRuleGuestLimit.h"
#include "libs/entity/HeadcountRuleTotalLimit.h"
#include "libs/entity/InactiveGuestDataHandlingRule.h"
#include "libs/entity/InactiveUserDataHandlingRule.h"
#include "libs/entity/InterlockConfig.h"
#include "libs/entity/LatestRepositoryData.h"
#include "libs/entity/ManagedCompany.h"
#include "libs/entity/Map.h"
#include "libs/entity/MapCameraRelation.h"
#include "libs/entity/MasterlockConfigAbstract.h"
#include "libs/entity/MasterlockConfigACU.h"
#include "libs/entity/MasterlockConfigGlobal.h"
#include "libs/entity/MonitorProfile.h"
#include "libs/entity/MulticardConfig.h"
#include "libs/entity/MulticardGroupUser.h"
#include "libs/entity/MulticardRuleAbstract.h"
#include "libs/entity/MulticardRuleExceptionGroup.h"
#include "libs/entity/MulticardRuleExceptionUser.h"
#include "libs/entity/MulticardRuleGroupMinimum.h"
#include "libs/entity/MulticardRuleMandatoryUser.h"
#include "libs/entity/ObservationProfile.h"
#include "libs/entity/OvertimeSchedule.h"
#include "libs/entity/OvertimeTimeline.h"
#include "libs/entity/OvertimeTimelineGroup.h"
#include "libs/entity/OvertimeType.h"
#include "libs/entity/PatrolRoute.h"
#include "libs/entity/PatrolRouteTraversal.h"
#include "libs/entity/PendingChangeData.h"
#include "libs/entity/PowerSupplyUnit.h"
#include "libs/entity/QRPrint_Configuration.h"
#include "libs/entity/QRPrint_ConfigurationACURelation.h"
#include "libs/entity/Reader.h"
#include "libs/entity/ReaderACURelation.h"
#include "libs/entity/ReaderStatus.h"
#include "libs/entity/RecordingRule.h"
#include "libs/entity/RecurringHoliday.h"
#include "libs/entity/SavedFilter.h"
#include "libs/entity/ScheduledTask.h"
#include "libs/entity/SurveillanceProfile.h"
#include "libs/entity/TerminalStatus.h"
#include "libs/entity/TicketRule.h"
#include "libs/entity/TicketRuleUsersRelation.h"
#include "libs/entity/Timeline.h"
#include "libs/entity/TimelineGroup.h"
#include "libs/entity/TimeProfile.h"
#include "libs/entity/Truck_LPR.h"
#include "libs/entity/Truck_LPRChannel.h"
#include "libs/entity/Truck_Truck.h"
#include "libs/entity/Truck_TruckUsersRelation.h"
#include "libs/entity/Truck_VehicleGroup.h"
#include "libs/entity/UnusedVehicleDataHandlingRule.h"
#include "libs/entity/UploadTransaction.h"
#include "libs/entity/User.h"
#include "libs/entity/UserCalendar.h"
#include "libs/entity/UserCalendarEntryAbstract.h"
#include "libs/entity/UserCalendarLockerAdminRelation.h"
#include "libs/entity/UserCalendarLockerUserRelation.h"
#include "libs/entity/UserCalendarLocking.h"
#include "libs/entity/UserCalendarNote.h"
#include "libs/entity/UserFields.h"
#include "libs/entity/UserLastLocation.h"
#include "libs/entity/UserWorktimeProfileRelation.h"
#include "libs/entity/VehicleHistoryDataHandlingRule.h"
#include "libs/entity/VideoRecorder.h"
#include "libs/entity/ViewPreference.h"
#include "libs/entity/VisitorCompany.h"
#include "libs/entity/WorkResourcesTemplate.h"
#include "libs/entity/WorkRole.h"
#include "libs/entity/WorkRoleDefaultRequirementRelation.h"
#include "libs/entity/ACUAntiPassbackAreaReadersRelation.h"
#include "libs/entity/ACUHeadcountAreaReadersRelation.h"
#include "libs/entity/BalancePeriodCorrectionsRelation.h"
#include "libs/entity/BalancePeriodDayOffLimitCorrectionsRelation.h"
#include "libs/entity/ManagedCompanyReadersRelation.h"
#include "libs/entity/ManagedCompanyZonesRelation.h"
#include "libs/entity/PatrolRouteReadersRelation.h"
#include "libs/entity/SurveillanceProfileCameraRelation.h"
#include "libs/entity/WorktimeWebConfigAllowedDayOffsRelation.h"
#include "libs/entity/WorktimeWebConfigCustomActivityCodesRelation.h"
#include "libs/entity/WorktimeCacheDataHandlingRule.h"
#include "libs/entity/WorktimeCorrection.h"
#include "libs/entity/WorkTimeline.h"
#include "libs/entity/WorkTimelineGroup.h"
#include "libs/entity/WorktimeLogEntry.h"
#include "libs/entity/WorktimeProfile.h"
#include "libs/entity/WorktimeShift.h"
#include "libs/entity/WorktimeTerminal.h"
#include "libs/entity/WorktimeTerminalOverrideConfig.h"
#include "libs/entity/WorktimeWebConfig.h"
#include "libs/entity/ZoneDoorRelation.h"
#include "libs/entity/ModelDescriptors.h"
#include "libs/store/EntityManager.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QString>
#include <QTime>

#include <type_traits>

using namespace orvane;
using namespace orvane::db;

namespace entity_row_test {

using Side = common::IEntityService::Side;

// A value of the field's type that differs from the unset default; `variant` picks a second one.
template<class T>
T sampleValue(int n, bool variant)
{
    const int k = variant ? n + 500 : n + 1;
    if constexpr (std::is_same_v<T, bool>)
        return !variant;
    else if constexpr (std::is_same_v<T, int>)
        return k;
    else if constexpr (std::is_same_v<T, double>)
        return k + 0.25;
    else if constexpr (std::is_same_v<T, QString>)
        return QStringLiteral("value %1").arg(k);
    else if constexpr (std::is_same_v<T, QDate>)
        return QDate(2021, 3, 1).addDays(k);
    else if constexpr (std::is_same_v<T, QDateTime>)
        return QDateTime(QDate(2021, 3, 1).addDays(k), QTime(7, 45));
    else if constexpr (std::is_same_v<T, QTime>)
        return QTime(0, 0).addSecs(60 * k);
    else {
        static_assert(std::is_enum_v<T>, "a field type without a sample value");
        return static_cast<T>(variant ? 2 : 1);
    }
}

class FieldChecker
{
public:
    // Written typed, read by name; written by name, read typed.
    template<class T, class Store, class Set, class Get>
    void field(const QString& descriptorName, const char* name, Store& store, Set set, Get get)
    {
        SCOPED_TRACE(name);
        ++count_;
        EXPECT_EQ(descriptorName, QString::fromLatin1(name)) << "the descriptor names another field";
        EXPECT_FALSE(names_.contains(descriptorName)) << "two fields of the row share a name";
        names_.insert(descriptorName);

        const T typed = sampleValue<T>(count_, false);
        set(typed);
        const QVariant held = store.getField(descriptorName);
        EXPECT_TRUE(held.isValid());
        EXPECT_TRUE(held.template value<T>() == typed) << "the store does not hold what the setter wrote";

        const T named = sampleValue<T>(count_, true);
        store.setField(descriptorName, QVariant::fromValue(named));
        EXPECT_TRUE(get() == named) << "the getter does not read what the store holds";
    }

    int count() const { return count_; }

private:
    int count_ = 0;
    QSet<QString> names_;
};

template<class A, class B>
constexpr bool relatedClasses = std::is_base_of_v<A, B> || std::is_base_of_v<B, A>;

class LinkChecker
{
public:
    // The relation's declared ends must take this class on the link's side and the target on
    // the other one.
    template<class Self, class Target, class R>
    void checkEnds(const char* name, Side side) const
    {
        using First = typename R::FirstType;
        using Second = typename R::SecondType;
        if constexpr (!std::is_same_v<First, Entity>) {
            const bool selfFits = side == Side::First ? relatedClasses<Self, First> : relatedClasses<Self, Second>;
            const bool targetFits = side == Side::First ? relatedClasses<Target, Second> : relatedClasses<Target, First>;
            EXPECT_TRUE(selfFits && targetFits) << name << ": " << R::typeName.toStdString()
                                                << " joins other classes or the other way round";
        }
    }

    // The relation's handle named after the link, when it has one, reaches the entities on the
    // other end: the link's own entity stands on `side`.
    template<class R, class Probe>
    void checkHandle(const char* name, Side side, Probe probe) const
    {
        if constexpr (std::is_invocable_v<Probe, R*>) {
            EXPECT_NE(probe(static_cast<R*>(nullptr)), side) << name << ": the handle faces the link's own end";
        }
    }

    // A link made through the accessor is one relation in the manager, in the order the side
    // gives, and the target sees it from the other side.
    template<class R>
    void checkAdded(const char* name, client::EntityManager& manager, const std::shared_ptr<Entity>& self,
                    const std::shared_ptr<Entity>& other, Side side) const
    {
        const auto first = side == Side::First ? self : other;
        const auto second = side == Side::First ? other : self;
        EXPECT_EQ(manager.findRelation(static_cast<int>(R::TypeId), first, second).size(), 1) << name;
        const Side opposite = side == Side::First ? Side::Second : Side::First;
        const auto back = manager.getLinks(R::TypeId, *other, opposite);
        ASSERT_EQ(back.size(), 1) << name << ": the target does not see the link";
        EXPECT_EQ(back.first().first, self) << name;
    }

    template<class R>
    void checkRemoved(const char* name, client::EntityManager& manager, const std::shared_ptr<Entity>& other,
                      Side side) const
    {
        const Side opposite = side == Side::First ? Side::Second : Side::First;
        EXPECT_TRUE(manager.getLinks(R::TypeId, *other, opposite).isEmpty()) << name << ": the removal is not seen";
    }

    template<class T>
    static std::shared_ptr<T> make(client::EntityManager& manager, int id)
    {
        auto entity = std::make_shared<T>();
        entity->setId(id);
        manager.add(T::TypeId, entity);
        return entity;
    }
};

} // namespace entity_row_test

using entity_row_test::FieldChecker;
using entity_row_test::LinkChecker;

// Links of entity rows and handles of relation rows have no fields.
#define ROW_TEST_NO_LINK(...)

#define ROW_TEST_FIELD(Type, Name)                                                                          \
    checker.field<Type>(                                                                                   \
        Self::Name.getFieldName(), #Name, object.fieldStore(), [&](const Type& v) { object.set##Name(v); }, \
        [&] { return object.get##Name(); });

#define ROW_TEST_FIELDS(Class)                                          \
    {                                                                   \
        SCOPED_TRACE(#Class);                                           \
        using Self = Class;                                             \
        Self object;                                                    \
        FieldChecker checker;                                           \
        ORVANE_DB_ROW_##Class(ROW_TEST_FIELD, ROW_TEST_NO_LINK) total += checker.count(); \
    }

#define ROW_TEST_LINK_START(Name, Target, RelationClass, Position)                    \
    const char* name = #Name;                                                         \
    const auto side = ::orvane::db::links::Side::Position;                            \
    client::EntityManager manager;                                                    \
    auto self = LinkChecker::make<Self>(manager, 1);                                  \
    auto other = LinkChecker::make<Target>(manager, 2);                               \
    checker.checkEnds<Self, Target, RelationClass>(name, side);                      \
    checker.checkHandle<RelationClass>(                                              \
        name, side, [](auto* relation) -> std::decay_t<decltype(std::remove_pointer_t<decltype(relation)>::Name##Handle::end)> { \
            return std::remove_pointer_t<decltype(relation)>::Name##Handle::end;     \
        });

#define ROW_TEST_LINK_Many(Name, Singular, Target, RelationClass, Position)                         \
    {                                                                                               \
        ROW_TEST_LINK_START(Name, Target, RelationClass, Position)                                  \
        self->add##Singular(other);                                                                 \
        checker.checkAdded<RelationClass>(name, manager, self, other, side);                        \
        EXPECT_EQ(self->get##Name(), (QList<std::shared_ptr<Target>>{other})) << name;              \
        EXPECT_EQ(self->get##Singular##Count(), 1) << name;                                         \
        EXPECT_EQ(self->remove##Singular(other), 1) << name;                                        \
        checker.checkRemoved<RelationClass>(name, manager, other, side);                            \
        ++total;                                                                                    \
    }

#define ROW_TEST_LINK_One(Name, Singular, Target, RelationClass, Position)                          \
    {                                                                                               \
        ROW_TEST_LINK_START(Name, Target, RelationClass, Position)                                  \
        self->setOrReplace##Singular(other);                                                        \
        checker.checkAdded<RelationClass>(name, manager, self, other, side);                        \
        EXPECT_EQ(self->get##Name(), other) << name;                                                \
        EXPECT_EQ(self->remove##Singular(), 1) << name;                                             \
        checker.checkRemoved<RelationClass>(name, manager, other, side);                            \
        ++total;                                                                                    \
    }

// A reading view of a link that another row entry changes: linked through the service.
#define ROW_TEST_LINK_OneView(Name, Singular, Target, RelationClass, Position)                      \
    {                                                                                               \
        ROW_TEST_LINK_START(Name, Target, RelationClass, Position)                                  \
        manager.addLink(RelationClass::TypeId, *self, side, other);                                 \
        checker.checkAdded<RelationClass>(name, manager, self, other, side);                        \
        EXPECT_EQ(self->get##Name(), other) << name;                                                \
        ++total;                                                                                    \
    }

#define ROW_TEST_LINK(Cardinality, Name, Singular, Target, RelationClass, Position) \
    ROW_TEST_LINK_##Cardinality(Name, Singular, Target, RelationClass, Position)

#define ROW_TEST_LINKS(Class)                                       \
    {                                                               \
        SCOPED_TRACE(#Class);                                       \
        using Self = Class;                                         \
        LinkChecker checker;                                        \
        ORVANE_DB_ROW_##Class(ORVANE_DB_NO_FIELD, ROW_TEST_LINK)    \
    }

class EntityRowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ModelDescriptors::staticInit(); }
};
