// The validator of a form: which rules a check runs, what it shows and marks, and the rule kinds.
#include "libs/common/RegexValidation.h"
#include "libs/core/screens/ValidatedBase.h"
#include "libs/core/validation/CompareValidationRule.h"
#include "libs/core/validation/CustomValidationRule.h"
#include "libs/core/validation/RangeValidationRule.h"
#include "libs/core/validation/RegexValidationRule.h"
#include "libs/core/validation/Validator.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace orvane::client;
using orvane::common::RegexValidation;

const QString nameMessage = QStringLiteral("Profiles must have a name between 3 and 50 characters.");

// A form with a name edit under the usual pair of rules: the optional pattern checked while
// typing, the minimum length only when the whole form is checked.
struct NameForm
{
    QWidget window;
    QLineEdit* name = new QLineEdit(&window);
    QLabel* label = new QLabel(QStringLiteral("TextLabel"), &window);
    Validator validator;

    NameForm()
    {
        validator.setValidationLabel(label);
        validator.addValidationRule(std::make_shared<RegexValidationRule>(name, RegexValidation::REGEX_IDENTIFIER_3_50,
                                                                          true, nameMessage, false, 0));
        validator.addValidationRule(std::make_shared<RegexValidationRule>(
            name, RegexValidation::REGEX_IDENTIFIER_3_50_OPTIONAL, true, nameMessage, true, 0));
    }
};

TEST(ValidatorTest, LiveChecksWaitForTheFullCheckToReportAnEmptyField)
{
    NameForm form;
    QSignalSpy changed(&form.validator, &Validator::validationChanged);

    // Typing re-checks the live rules only: an empty field is not an error yet.
    form.name->setText(QStringLiteral("ab"));
    EXPECT_EQ(QStringList{nameMessage}, form.validator.getValidationErrors());
    EXPECT_TRUE(Validator::isMarked(form.name));
    form.name->clear();
    EXPECT_TRUE(form.validator.getValidationErrors().isEmpty());
    EXPECT_FALSE(Validator::isMarked(form.name));
    EXPECT_TRUE(form.label->isHidden());

    // The full check (OK, Save) reports it once, though two rules failed with one message.
    EXPECT_FALSE(form.validator.validate(true));
    EXPECT_EQ(QStringList{nameMessage}, form.validator.getValidationErrors());
    EXPECT_EQ(nameMessage, form.label->text());
    EXPECT_FALSE(form.label->isHidden());
    EXPECT_TRUE(Validator::isMarked(form.name));

    form.name->setText(QStringLiteral("Night shift"));
    EXPECT_TRUE(form.validator.validate(true));
    EXPECT_TRUE(form.label->text().isEmpty());
    EXPECT_FALSE(Validator::isMarked(form.name));
    EXPECT_EQ(4, changed.count());
}

TEST(ValidatorTest, OnlyBlockingRulesFailTheCheckAndRemovedRulesAreNotRun)
{
    QWidget field;
    bool tooLong = true;
    bool duplicate = true;
    Validator validator;
    auto warning = std::make_shared<CustomValidationRule>(&field, [&] { return !tooLong; }, QStringLiteral("Long."), true, 1);
    auto blocking = std::make_shared<CustomValidationRule>(QList<QWidget*>{&field, nullptr}, [&] { return !duplicate; },
                                                           QStringLiteral("Taken."), true, 0);
    validator.addValidationRule(warning);
    validator.addValidationRule(blocking);

    EXPECT_FALSE(validator.validate());
    EXPECT_EQ(QStringList{QStringLiteral("Taken.")}, validator.getValidationErrors());
    EXPECT_EQ(QStringList{QStringLiteral("Long.")}, validator.getValidationWarnings());

    validator.removeValidationRule(blocking);
    EXPECT_TRUE(validator.validate());
    EXPECT_TRUE(Validator::isMarked(&field)); // the warning still marks it
    EXPECT_THROW(CustomValidationRule(&field, {}, QStringLiteral("x"), true, 0), std::invalid_argument);
}

TEST(ValidatorTest, CompareAndRangeRulesFollowTheirCodes)
{
    struct Case
    {
        int operation;
        unsigned left;
        unsigned right;
        bool valid;
    };
    const Case compareCases[] = {
        {0, 5, 5, true},   {0, 5, 6, false},  {1, 5, 6, true},  {1, 5, 5, false}, {2, 6, 5, true},
        {2, 5, 5, false},  {3, 5, 5, true},   {3, 4, 5, false}, {4, 4, 5, true},  {4, 5, 5, false},
        {5, 5, 5, true},   {5, 6, 5, false},  {9, 5, 5, false},
        // Unsigned: all bits set is the largest address, not -1.
        {5, 1, 4294967295u, true},
    };
    for (const Case& c : compareCases) {
        CompareValidationRule<unsigned> rule([&] { return c.left; }, [&] { return c.right; }, nullptr, nullptr,
                                             c.operation, QStringLiteral("cmp"));
        EXPECT_EQ(c.valid, rule.isValid()) << c.operation << ' ' << c.left << ' ' << c.right;
    }

    struct RangeCase
    {
        int lowerMode;
        int upperMode;
        int value;
        bool valid;
    };
    const RangeCase rangeCases[] = {
        {0, 0, 1, true},  {0, 0, 0, false}, {0, 0, 65534, true}, {0, 0, 65535, false},
        {1, 1, 1, false}, {1, 1, 2, true},  {1, 1, 65534, false}, {7, 7, -5, true},
    };
    for (const RangeCase& c : rangeCases) {
        RangeValidationRule<int> rule(1, 65534, c.lowerMode, c.upperMode, [&] { return c.value; }, nullptr,
                                      QStringLiteral("port"));
        EXPECT_EQ(c.valid, rule.isValid()) << c.lowerMode << ' ' << c.upperMode << ' ' << c.value;
    }
}

TEST(ValidatorTest, NetMasksNeedContiguousOnes)
{
    for (const char* mask : {"255.255.255.0", "255.255.255.255", "0.0.0.0", "255.128.0.0"})
        EXPECT_TRUE(CustomValidationRule::validateNetMask(QString::fromLatin1(mask))) << mask;
    for (const char* mask : {"255.0.255.0", "255.255.255.1", "255.255.0", "mask", "::ffff"})
        EXPECT_FALSE(CustomValidationRule::validateNetMask(QString::fromLatin1(mask))) << mask;
}

class ValidatedForm : public QWidget, public ValidatedBase
{
public:
    QLabel* label = new QLabel(this);
    QLabel* getValidationLabel() override { return label; }
};

TEST(ValidatorTest, AScreenShowsReportedErrorsWithTheRulesUntilCleared)
{
    ValidatedForm form;
    form.initializeValidation();
    ASSERT_TRUE(form.isValidationInitialized());
    bool unique = false;
    form.getValidator()->addValidationRule(std::make_shared<CustomValidationRule>(
        form.label, [&] { return unique; }, QStringLiteral("The name has already been taken"), true, 0));

    form.onError(QStringLiteral("No guest types defined"));
    EXPECT_EQ(QStringLiteral("No guest types defined"), form.label->text());
    EXPECT_TRUE(form.hasValidationErrors());
    EXPECT_EQ(QStringLiteral("No guest types defined\nThe name has already been taken"), form.label->text());

    unique = true;
    EXPECT_TRUE(form.hasValidationErrors()); // the reported error still stands
    form.onErrorsCleared();
    EXPECT_FALSE(form.hasValidationErrors());
    EXPECT_TRUE(form.validate());
    EXPECT_TRUE(form.label->isHidden());
}

} // namespace
