// Every form pattern against the lengths at its edges and the characters it must take or refuse.
#include "libs/common/RegexValidation.h"

#include <gtest/gtest.h>

namespace {

using orvane::common::RegexValidation;

struct PatternCase
{
    const char* name;
    const QString& pattern;
    QString text;
    bool accepted;
};

QString repeated(const char* piece, int count)
{
    return QString::fromUtf8(piece).repeated(count);
}

const QString tab = QStringLiteral("\t");

std::vector<PatternCase> patternCases()
{
    return {
        // Lengths 0/2/3/50/51 on the 3-50 patterns.
        {"name 3-50, empty", RegexValidation::REGEX_NAME_3_50, QString(), false},
        {"name 3-50, 2", RegexValidation::REGEX_NAME_3_50, repeated("a", 2), false},
        {"name 3-50, 3", RegexValidation::REGEX_NAME_3_50, repeated("a", 3), true},
        {"name 3-50, 50", RegexValidation::REGEX_NAME_3_50, repeated("a", 50), true},
        {"name 3-50, 51", RegexValidation::REGEX_NAME_3_50, repeated("a", 51), false},
        {"name 3-50 optional, empty", RegexValidation::REGEX_NAME_3_50_OPTIONAL, QString(), true},
        {"name 3-50 optional, 2", RegexValidation::REGEX_NAME_3_50_OPTIONAL, repeated("a", 2), false},
        {"name 3-50 optional, 51", RegexValidation::REGEX_NAME_3_50_OPTIONAL, repeated("a", 51), false},
        {"name, inner spaces and punctuation", RegexValidation::REGEX_NAME_3_50, QStringLiteral("Gate 2 / Nord-Ost!"), true},
        {"name, accented letters", RegexValidation::REGEX_NAME_3_50, QStringLiteral("Zoë Ångström"), true},
        {"name, leading space", RegexValidation::REGEX_NAME_3_50, QStringLiteral(" Gate"), false},
        {"name, trailing space", RegexValidation::REGEX_NAME_3_50, QStringLiteral("Gate "), false},
        {"name, only spaces", RegexValidation::REGEX_NAME_3_50, QStringLiteral("     "), false},
        {"name, tab inside", RegexValidation::REGEX_NAME_3_50, QStringLiteral("Ga") + tab + QStringLiteral("te"), false},
        {"name, line break inside", RegexValidation::REGEX_NAME_3_50, QStringLiteral("Ga\nte"), false},
        {"name 1-100, 1", RegexValidation::REGEX_NAME_1_100, QStringLiteral("A"), true},
        {"name 1-100, 100", RegexValidation::REGEX_NAME_1_100, repeated("b", 100), true},
        {"name 1-100, 101", RegexValidation::REGEX_NAME_1_100, repeated("b", 101), false},

        {"custom 3-50, 2", RegexValidation::REGEX_CUSTOM_3_50, repeated("x", 2), false},
        {"custom 3-50, 3", RegexValidation::REGEX_CUSTOM_3_50, repeated("x", 3), true},
        {"custom 3-50, 50", RegexValidation::REGEX_CUSTOM_3_50, repeated("x", 50), true},
        {"custom 3-50, 51", RegexValidation::REGEX_CUSTOM_3_50, repeated("x", 51), false},
        {"custom, surrounding spaces and symbols", RegexValidation::REGEX_CUSTOM_3_50, QStringLiteral(" #1 @ € "), true},
        {"custom, control character", RegexValidation::REGEX_CUSTOM_3_50, QStringLiteral("ab\x01" "c"), false},
        {"custom, tab", RegexValidation::REGEX_CUSTOM_3_50, QStringLiteral("ab") + tab, false},
        {"custom 2-50, 2", RegexValidation::REGEX_CUSTOM_2_50, repeated("x", 2), true},
        {"custom 2-50, empty", RegexValidation::REGEX_CUSTOM_2_50, QString(), false},
        {"custom max 50, empty", RegexValidation::REGEX_CUSTOM_MAX_50, QString(), true},
        {"custom max 50, 51", RegexValidation::REGEX_CUSTOM_MAX_50, repeated("x", 51), false},
        {"custom 1-50, empty", RegexValidation::REGEX_CUSTOM_1_50, QString(), false},
        {"custom 1-100, 100", RegexValidation::REGEX_CUSTOM_1_100, repeated("x", 100), true},
        {"custom 1-100, 101", RegexValidation::REGEX_CUSTOM_1_100, repeated("x", 101), false},

        {"identifier, empty", RegexValidation::REGEX_IDENTIFIER_3_50, QString(), false},
        {"identifier, 2", RegexValidation::REGEX_IDENTIFIER_3_50, repeated("z", 2), false},
        {"identifier, 3", RegexValidation::REGEX_IDENTIFIER_3_50, repeated("z", 3), true},
        {"identifier, 50", RegexValidation::REGEX_IDENTIFIER_3_50, repeated("z", 50), true},
        {"identifier, 51", RegexValidation::REGEX_IDENTIFIER_3_50, repeated("z", 51), false},
        {"identifier, allowed signs", RegexValidation::REGEX_IDENTIFIER_3_50, QStringLiteral("Cam_1-a.b 2"), true},
        {"identifier, slash", RegexValidation::REGEX_IDENTIFIER_3_50, QStringLiteral("Cam/1"), false},
        {"identifier, at sign", RegexValidation::REGEX_IDENTIFIER_3_50, QStringLiteral("Cam@1"), false},
        {"identifier optional, empty", RegexValidation::REGEX_IDENTIFIER_3_50_OPTIONAL, QString(), true},
        {"identifier optional, 2", RegexValidation::REGEX_IDENTIFIER_3_50_OPTIONAL, repeated("z", 2), false},

        {"code 4-8 optional, empty", RegexValidation::REGEX_CODE_4_8_OPTIONAL, QString(), true},
        {"code 4-8 optional, 3", RegexValidation::REGEX_CODE_4_8_OPTIONAL, QStringLiteral("123"), false},
        {"code 4-8 optional, 4", RegexValidation::REGEX_CODE_4_8_OPTIONAL, QStringLiteral("1234"), true},
        {"code 4-8 optional, 8", RegexValidation::REGEX_CODE_4_8_OPTIONAL, QStringLiteral("12345678"), true},
        {"code 4-8 optional, 9", RegexValidation::REGEX_CODE_4_8_OPTIONAL, QStringLiteral("123456789"), false},
        {"code, letter", RegexValidation::REGEX_CODE_4_8_OPTIONAL, QStringLiteral("12a4"), false},
        {"code, space", RegexValidation::REGEX_CODE_4_8_OPTIONAL, QStringLiteral("12 45"), false},
        {"code, Arabic-Indic digits", RegexValidation::REGEX_CODE_4_8_OPTIONAL, QStringLiteral("١٢٣٤"), false},
        {"code 6-8, empty", RegexValidation::REGEX_CODE_6_8, QString(), false},
        {"code 6-8, 6", RegexValidation::REGEX_CODE_6_8, QStringLiteral("123456"), true},

        {"phone, empty", RegexValidation::REGEX_PHONENUMBER_OPTIONAL, QString(), true},
        {"phone, all allowed signs", RegexValidation::REGEX_PHONENUMBER_OPTIONAL, QStringLiteral("+36 (1) 234-5678/9"), true},
        {"phone, letter", RegexValidation::REGEX_PHONENUMBER_OPTIONAL, QStringLiteral("+36 1 CALL"), false},
        {"phone, 50", RegexValidation::REGEX_PHONENUMBER_OPTIONAL, repeated("1", 50), true},
        {"phone, 51", RegexValidation::REGEX_PHONENUMBER_OPTIONAL, repeated("1", 51), false},

        {"e-mail, plain", RegexValidation::REGEX_EMAIL, QStringLiteral("ann.lee+desk@example.co.uk"), true},
        {"e-mail, empty", RegexValidation::REGEX_EMAIL, QString(), false},
        {"e-mail optional, empty", RegexValidation::REGEX_EMAIL_OPTIONAL, QString(), true},
        {"e-mail, no at sign", RegexValidation::REGEX_EMAIL, QStringLiteral("ann.example.com"), false},
        {"e-mail, two at signs", RegexValidation::REGEX_EMAIL, QStringLiteral("ann@desk@example.com"), false},
        {"e-mail, empty local part", RegexValidation::REGEX_EMAIL, QStringLiteral("@example.com"), false},
        {"e-mail, undotted domain", RegexValidation::REGEX_EMAIL, QStringLiteral("ann@localhost"), false},
        {"e-mail, empty domain label", RegexValidation::REGEX_EMAIL, QStringLiteral("ann@example..com"), false},
        {"e-mail, space", RegexValidation::REGEX_EMAIL, QStringLiteral("ann lee@example.com"), false},
        {"e-mail optional, space", RegexValidation::REGEX_EMAIL_OPTIONAL, QStringLiteral(" "), false},

        {"ip, plain", RegexValidation::REGEX_IPADDRESS, QStringLiteral("192.168.0.255"), true},
        {"ip, 256", RegexValidation::REGEX_IPADDRESS, QStringLiteral("192.168.0.256"), false},
        {"ip, three parts", RegexValidation::REGEX_IPADDRESS, QStringLiteral("10.0.1"), false},
        {"ip, empty", RegexValidation::REGEX_IPADDRESS, QString(), false},
        {"ip optional, empty", RegexValidation::REGEX_IPADDRESS_OPTIONAL, QString(), true},
        {"host optional, name", RegexValidation::REGEX_CUSTOMHOST_OPTIONAL, QStringLiteral("cam-1.site.example"), true},
        {"host optional, address", RegexValidation::REGEX_CUSTOMHOST_OPTIONAL, QStringLiteral("10.1.2.3"), true},
        {"host optional, underscore", RegexValidation::REGEX_CUSTOMHOST_OPTIONAL, QStringLiteral("cam_1"), false},
        {"host optional, scheme", RegexValidation::REGEX_CUSTOMHOST_OPTIONAL, QStringLiteral("http://cam"), false},

        {"not empty, empty", RegexValidation::REGEX_NOTEMPTY, QString(), false},
        {"not empty, spaces", RegexValidation::REGEX_NOTEMPTY, QStringLiteral("   "), false},
        {"not empty, text", RegexValidation::REGEX_NOTEMPTY, QStringLiteral(" a "), true},
        {"password, 4", RegexValidation::REGEX_PASSWORD, repeated("p", 4), false},
        {"password, 5", RegexValidation::REGEX_PASSWORD, repeated("p", 5), true},
        {"password, 51", RegexValidation::REGEX_PASSWORD, repeated("p", 51), false},
    };
}

TEST(RegexValidationTest, PatternsTakeExactlyWhatTheirNamesPromise)
{
    for (const auto& c : patternCases())
        EXPECT_EQ(c.accepted, RegexValidation::matches(c.pattern, c.text)) << c.name << ": \"" << c.text.toStdString() << '"';
}

TEST(RegexValidationTest, AMatchMustCoverTheWholeText)
{
    // An unanchored search would find "1234" inside these.
    EXPECT_FALSE(RegexValidation::matches(RegexValidation::REGEX_CODE_4_8_OPTIONAL, QStringLiteral("x1234")));
    EXPECT_FALSE(RegexValidation::matches(RegexValidation::REGEX_IPADDRESS, QStringLiteral("1.2.3.4\n")));
    EXPECT_THROW(RegexValidation::matches(QStringLiteral("(unclosed"), QStringLiteral("a")), std::invalid_argument);
}

} // namespace
