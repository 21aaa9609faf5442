#include "libs/core/menus/MainMenuTags.h"
#include "libs/core/screens/PageShortcut.h"
#include "libs/core/screens/ScreenInterfaces.h"
#include "libs/core/factory/normalizedTypeName.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

using orvane::client::core::normalizedTypeName;
using orvane::client::core::typeName;

TEST(NormalizedTypeNameTest, GivesTheQualifiedNameWithoutKeywordOrBlanks)
{
    EXPECT_EQ("orvane::common::IDashboardPage", typeName<orvane::common::IDashboardPage>());
    EXPECT_EQ("orvane::client::core::MonitorMenu", typeName<orvane::client::core::MonitorMenu>());
    EXPECT_EQ("orvane::common::PageShortcut", normalizedTypeName(typeid(orvane::common::PageShortcut)));
    const std::string templated = typeName<std::map<int, std::tuple<int, bool>>>();
    EXPECT_EQ(std::string::npos, templated.find(' '));
    EXPECT_EQ(0u, templated.rfind("std::map<int,std::tuple<int,bool>", 0));
}
