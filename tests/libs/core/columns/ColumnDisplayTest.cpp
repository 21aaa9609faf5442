#include "libs/core/columns/CardNumberFormatter.h"
#include "libs/core/columns/DefaultColumn.h"
#include "libs/core/columns/EmptyColumn.h"
#include "libs/core/columns/EntityFieldColumn.h"
#include "libs/core/columns/RelatedEntityDefaultColumn.h"
#include "libs/core/columns/RelatedEntityFieldColumn.h"
#include "libs/core/columns/RelationFieldColumn.h"
#include "libs/core/models/EntityModelRoles.h"
#include "libs/entity/Card.h"
#include "libs/entity/CardStatus.h"
#include "libs/entity/Department.h"
#include "libs/entity/DepartmentUserRelation.h"
#include "libs/entity/User.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QIcon>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace orvane::client::core;
using orvane::common::CardDisplayFormat;
namespace db = orvane::db;

namespace {

struct DisplayCase
{
    const char* name;
    AbstractFieldColumn::DisplayPtr display;
    QVariant value;
    int role;
    QVariant expected;
};

// Value → cell for each display policy, through a field column over a user's field store.
TEST(ColumnDisplayTest, EachPolicyTurnsValuesIntoCells)
{
    using C = AbstractFieldColumn;
    const QDateTime evening(QDate(2024, 5, 31), QTime(23, 59, 0), Qt::LocalTime);
    const auto custom = [](const C::EntityPtr& entity, int role) {
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("#%1").arg(entity->getId())) : QVariant();
    };
    const QList<DisplayCase> cases{
        {"string", C::share(C::StringDisplay()), "Ada", Qt::DisplayRole, "Ada"},
        {"string keeps the raw value for editing", C::share(C::StringDisplay()), "Ada", Qt::EditRole, "Ada"},
        {"placeholder for empty", C::share(C::StringDisplayWithPlacholder("No e-mail provided")), "", Qt::DisplayRole,
         "No e-mail provided"},
        {"placeholder not for text", C::share(C::StringDisplayWithPlacholder("none")), "a@b.c", Qt::DisplayRole, "a@b.c"},
        {"localized without a translation", C::share(C::LocalizedStringDisplay("Calendar")), "[Day off]",
         Qt::DisplayRole, "[Day off]"},
        {"numeric", C::share(C::NumericDisplay()), "42", Qt::DisplayRole, "42"},
        {"numeric sorts as a number", C::share(C::NumericDisplay()), "9", SortRole, 9.0},
        {"numeric text that is no number sorts as text", C::share(C::NumericDisplay()), "n/a", SortRole, "n/a"},
        {"numeric with suffix", C::share(C::NumericWithSuffixDisplay("%")), "15", Qt::DisplayRole, "15%"},
        {"boolean true", C::share(C::BooleanDisplay("Yes", "No", "", "")), true, Qt::DisplayRole, "Yes"},
        {"boolean false", C::share(C::BooleanDisplay("Yes", "No", "", "")), false, Qt::DisplayRole, "No"},
        {"boolean without a false icon", C::share(C::BooleanDisplay("", "", ":/accept.png", "")), false,
         Qt::DecorationRole, QVariant()},
        {"date", C::share(C::DateDisplay()), QDate(2024, 5, 31), Qt::DisplayRole, "2024.05.31."},
        {"date of a date-time", C::share(C::DateDisplay("dd/MM/yyyy")), evening, Qt::DisplayRole, "31/05/2024"},
        {"invalid date", C::share(C::DateDisplay()), QDate(), Qt::DisplayRole, ""},
        {"date-time default format", C::share(C::DateTimeDisplay()), evening, Qt::DisplayRole, "2024.05.31. 23:59:00"},
        {"date-time own format", C::share(C::DateTimeDisplay("yyyy.MM.dd. (HH:mm:59)")), evening, Qt::DisplayRole,
         "2024.05.31. (23:59:59)"},
        {"enum without a translation shows the number", C::share(C::EnumDisplay<db::UserGender>()), 2,
         Qt::DisplayRole, "2"},
        {"enum sorts by value", C::share(C::EnumDisplay<db::UserGender>()), 2, SortRole, 2},
        {"card number 8h10d", C::share(C::CardNumberDisplay(CardDisplayFormat::F8h10d)), "4294967295",
         Qt::DisplayRole, "4294967295"},
        {"card number 8h10d pads", C::share(C::CardNumberDisplay(CardDisplayFormat::F8h10d)), "1234", Qt::DisplayRole,
         "0000001234"},
        {"card number 2h10d4h10d", C::share(C::CardNumberDisplay(CardDisplayFormat::F2h10d4h10d)), "16909060",
         Qt::DisplayRole, "0000000002-0000000772"},
        {"card number 6h8d drops the high bits", C::share(C::CardNumberDisplay(CardDisplayFormat::F6h8d)), "16777217",
         Qt::DisplayRole, "00000001"},
        {"card number 16h20d", C::share(C::CardNumberDisplay(CardDisplayFormat::F16h20d)), "18446744073709551615",
         Qt::DisplayRole, "18446744073709551615"},
        {"card number that is no number stays", C::share(C::CardNumberDisplay(CardDisplayFormat::F8h10d)), "AB-12",
         Qt::DisplayRole, "AB-12"},
        {"card number sorts as a number", C::share(C::CardNumberDisplay(CardDisplayFormat::F8h10d)), "1234", SortRole,
         quint64(1234)},
        {"colour as decoration", C::share(C::ColorDisplay()), QColor(Qt::red), Qt::DecorationRole, QColor(Qt::red)},
        {"colour as marker", C::share(C::ColorDisplay()), QColor(Qt::red), ColorMarkerRole, QColor(Qt::red)},
        {"custom ignores the value", C::share(C::CustomDisplay(custom)), "x", Qt::DisplayRole, "#7"},
        {"custom answers what it answers", C::share(C::CustomDisplay(custom)), "x", Qt::ToolTipRole, QVariant()},
    };

    const orvane::common::SubjectField& field = db::User::Email;
    auto user = std::make_shared<db::User>();
    user->setId(7);
    for (const DisplayCase& c : cases) {
        user->fieldStore().setField(field.getFieldName(), c.value);
        const EntityFieldColumn column(QStringLiteral("Column"), field, c.display);
        EXPECT_EQ(column.data(user, c.role), c.expected) << c.name;
    }
}

TEST(ColumnDisplayTest, CardNumberFormatsAgreeOnTheSameNumber)
{
    // 0x00A1B2C3D4 in every format.
    const QString number = QString::number(0xA1B2C3D4ULL);
    const QList<QPair<CardDisplayFormat, QString>> expected{
        {CardDisplayFormat::F6h10d, "0011715540"},  // 0xB2C3D4
        {CardDisplayFormat::F2h10d4h10d, "0000000178-0000050132"},
        {CardDisplayFormat::F8h10d, "2712847316"},
        {CardDisplayFormat::F4h10d4h10d, "0000041394-0000050132"},
        {CardDisplayFormat::F12h15d, "000002712847316"},
        {CardDisplayFormat::F6h8d, "11715540"},
    };
    for (const auto& entry : expected)
        EXPECT_EQ(CardNumberFormatter::format(number, entry.first), entry.second) << static_cast<int>(entry.first);
}

TEST(ColumnDisplayTest, ColumnsReachRelatedEntitiesRelationsAndDefaults)
{
    auto sales = std::make_shared<db::Department>();
    sales->setId(10);
    sales->setName(QStringLiteral("Sales"));
    auto ada = std::make_shared<db::User>();
    ada->setId(1);
    ada->setDisplayName(QStringLiteral("Ada"));
    auto bo = std::make_shared<db::User>();
    bo->setId(2);
    auto membership = std::make_shared<db::DepartmentUserRelation>();
    membership->fieldStore().setField(QStringLiteral("IsResponsible"), true);

    const auto departmentOf = [&](const AbstractFieldColumn::EntityPtr& entity) -> AbstractFieldColumn::EntityPtr {
        return entity == ada ? sales : nullptr;
    };
    RelatedEntityFieldColumn department(QStringLiteral("Department"), db::Department::Name,
                                        AbstractFieldColumn::StringDisplay(), departmentOf, QStringLiteral("(None)"));
    EXPECT_EQ(department.data(ada, Qt::DisplayRole), QVariant("Sales"));
    EXPECT_EQ(department.data(bo, Qt::DisplayRole), QVariant("(None)"));
    EXPECT_EQ(department.sortValue(bo), QVariant("(None)"));

    RelationFieldColumn responsible(
        QStringLiteral("Responsible"), orvane::common::Field(QStringLiteral("IsResponsible")),
        AbstractFieldColumn::BooleanDisplay("yes", "no", "", ""),
        [&](const AbstractFieldColumn::EntityPtr& entity) {
            return entity == ada ? std::static_pointer_cast<db::Relation>(membership) : nullptr;
        },
        QStringLiteral("-"));
    EXPECT_EQ(responsible.data(ada, Qt::DisplayRole), QVariant("yes"));
    EXPECT_EQ(responsible.data(bo, Qt::DisplayRole), QVariant("-"));

    RelatedEntityDefaultColumn relatedDefault(QStringLiteral("Dept"), departmentOf, QStringLiteral("(Unassigned)"), 0);
    EXPECT_EQ(relatedDefault.data(ada, Qt::DisplayRole), QVariant("Sales"));
    EXPECT_EQ(relatedDefault.data(bo, Qt::DisplayRole), QVariant("(Unassigned)"));

    DefaultColumn byDefault(QString(), 0);
    EXPECT_EQ(byDefault.data(ada, Qt::DisplayRole), QVariant("Ada"));
    EXPECT_EQ(byDefault.data(bo, Qt::DisplayRole), QVariant("User 2")) << "no name: type and id";
    EXPECT_EQ(byDefault.data(ada, Qt::ToolTipRole), QVariant("User"));
    EXPECT_FALSE(DefaultColumn(QString(), 1).data(ada, Qt::ToolTipRole).isValid());

    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::blue);
    EntityFieldColumn withIcon(QStringLiteral("Name"), QIcon(pixmap), db::User::DisplayName,
                               AbstractFieldColumn::StringDisplay());
    EXPECT_TRUE(withIcon.data(ada, Qt::DecorationRole).isValid());
    EXPECT_EQ(withIcon.headerData(Qt::DisplayRole), QVariant("Name"));
    EntityFieldColumn id(QStringLiteral("Id"), db::Entity::Id, AbstractFieldColumn::NumericDisplay());
    EXPECT_EQ(id.data(ada, Qt::DisplayRole), QVariant("1"));

    EmptyColumn empty(QStringLiteral("Ops"));
    EXPECT_FALSE(empty.isSortable());
    EXPECT_FALSE(empty.data(ada, Qt::DisplayRole).isValid());
}

} // namespace
