#include "libs/entity/Card.h"
#include "libs/entity/DepartmentUserRelation.h"
#include "libs/entity/HeadcountAreaACU.h"
#include "libs/entity/HeadcountAreaAbstract.h"
#include "libs/entity/User.h"
#include "libs/entity/WorktimeShift.h"

#include <gtest/gtest.h>

#include <QDateTime>

using namespace orvane::db;

// The typed accessors and the named store are two views of the same values.
TEST(EntityFieldTest, TypedAccessorsAndFieldStoreAgree)
{
    User user;
    user.setDisplayName(QStringLiteral("Ada Lovelace"));
    user.setIsGuest(true);
    user.setBirthDay(QDate(1815, 12, 10));
    user.setGender(static_cast<UserGender>(2));
    EXPECT_EQ(user.fieldStore().getField(User::DisplayName.getFieldName()), QVariant(QStringLiteral("Ada Lovelace")));
    EXPECT_EQ(user.fieldStore().getField(QStringLiteral("IsGuest")), QVariant(true));
    EXPECT_EQ(user.fieldStore().getField(QStringLiteral("BirthDay")).toDate(), QDate(1815, 12, 10));
    EXPECT_EQ(user.fieldStore().getField(QStringLiteral("Gender")).value<UserGender>(), static_cast<UserGender>(2));

    // Written by name (as in-place editors do), read typed.
    WorktimeShift shift;
    shift.fieldStore().setField(WorktimeShift::Code.getFieldName(), QStringLiteral("N1"));
    shift.fieldStore().setField(WorktimeShift::ClosingTime.getFieldName(), QTime(22, 30));
    shift.fieldStore().setField(WorktimeShift::Color.getFieldName(), 0xff0000);
    EXPECT_EQ(shift.getCode(), QStringLiteral("N1"));
    EXPECT_EQ(shift.getClosingTime(), QTime(22, 30));
    EXPECT_EQ(shift.getColor(), 0xff0000);

    // An unset field reads as the type's default.
    EXPECT_FALSE(Card().getValidTo().isValid());
    EXPECT_FALSE(User().getIsActive());
}

TEST(EntityFieldTest, DescriptorsNameTheirFields)
{
    EXPECT_EQ(User::IsGuest.getFieldName(), QStringLiteral("IsGuest"));
    EXPECT_EQ(User::IsGuest.getScope(), orvane::common::Field::Scope::Subject);
    EXPECT_EQ(User::Id.getFieldName(), QStringLiteral("Id"));
    EXPECT_EQ(DepartmentUserRelation::ValidFrom.getFieldName(), QStringLiteral("ValidFrom"));
    EXPECT_EQ(DepartmentUserRelation::ValidFrom.getScope(), orvane::common::Field::Scope::Relation);

    DepartmentUserRelation relation;
    const QDateTime from(QDate(2024, 1, 1), QTime(0, 0));
    relation.setValidFrom(from);
    EXPECT_EQ(relation.fieldStore().getField(QStringLiteral("ValidFrom")).toDateTime(), from);
}

TEST(EntityFieldTest, TypeNamesIdsAndDerivedTypes)
{
    EXPECT_EQ(User::typeName, QStringLiteral("User"));
    EXPECT_EQ(User::TypeId, static_cast<EntityType>(63));
    EXPECT_EQ(User().getType(), User::TypeId);
    EXPECT_TRUE(Card::derivedTypes.isEmpty());
    EXPECT_EQ(HeadcountAreaAbstract::derivedTypes,
              (QList<EntityType>{static_cast<EntityType>(124), static_cast<EntityType>(126)}));
    EXPECT_EQ(DepartmentUserRelation::typeName, QStringLiteral("DepartmentUserRelation"));
    EXPECT_EQ(DepartmentUserRelation().getType(), static_cast<RelationType>(47));

    // A derived class is its base class too, with its own id and name.
    const std::shared_ptr<Entity> area = std::make_shared<HeadcountAreaACU>();
    EXPECT_NE(std::dynamic_pointer_cast<HeadcountAreaAbstract>(area), nullptr);
    EXPECT_EQ(area->getType(), static_cast<EntityType>(126));
    EXPECT_EQ(area->getTypeName(), QStringLiteral("HeadcountAreaACU"));
}

TEST(EntityFieldTest, ChangesMarkFieldsDirty)
{
    User user;
    user.setDisplayName(QStringLiteral("A"));
    user.fieldStore().clearDirty();
    user.setDisplayName(QStringLiteral("A"));
    EXPECT_FALSE(user.fieldStore().isDirty()) << "writing the held value is no change";
    user.setIsGuest(false);
    EXPECT_TRUE(user.fieldStore().isFieldDirty(QStringLiteral("IsGuest"))) << "a first value is a change";
    user.setDisplayName(QStringLiteral("B"));
    EXPECT_EQ(user.fieldStore().dirtyFields(), (QSet<QString>{QStringLiteral("IsGuest"), QStringLiteral("DisplayName")}));
}

TEST(EntityFieldTest, CloneAndImportCopyOwnFields)
{
    User user;
    user.setId(7);
    user.setDisplayName(QStringLiteral("Grace"));
    const auto copy = user.cloneConcrete();
    EXPECT_EQ(*copy, user);
    EXPECT_EQ(copy->getService(), nullptr);
    const std::shared_ptr<Entity> generic = user.clone();
    EXPECT_NE(std::dynamic_pointer_cast<User>(generic), nullptr);

    User other;
    other.setId(9);
    other.setIsActive(true);
    other.importFieldsFrom(user, false);
    EXPECT_EQ(other.getId(), 9);
    EXPECT_EQ(other.getDisplayName(), QStringLiteral("Grace"));
    EXPECT_TRUE(other.getIsActive()) << "fields the source does not hold stay";
    other.importFieldsFrom(user, true);
    EXPECT_EQ(other.getId(), 7);
}

TEST(EntityFieldTest, ServiceOperationsNeedAService)
{
    auto user = std::make_shared<User>();
    EXPECT_THROW(user->remove(), std::logic_error);
    EXPECT_THROW(user->persist(), std::logic_error);
    EXPECT_THROW(user->getCards(), std::logic_error);
    EXPECT_FALSE(user->isRemoved());
    EXPECT_FALSE(user->isPersistent());
    user->setId(3);
    EXPECT_TRUE(user->isPersistent());
}

// User data is the screen's mark on an entity: not a field, so it neither changes the
// entity nor makes it dirty, and a copy keeps it.
TEST(EntityFieldTest, UserDataStaysOutOfTheFields)
{
    User user;
    user.setId(5);
    user.fieldStore().clearDirty();
    const User before = user;
    user.setUserData(QStringLiteral("Pending"));
    EXPECT_EQ(user.getUserData(), QVariant(QStringLiteral("Pending")));
    EXPECT_EQ(user, before);
    EXPECT_FALSE(user.fieldStore().isDirty());
    EXPECT_TRUE(user.fieldStore().getField(QStringLiteral("UserData")).isNull());
    EXPECT_EQ(user.cloneConcrete()->getUserData(), QVariant(QStringLiteral("Pending")));
}
