// The questions the importing screens ask of an import check's findings.
#include "serialization/records/ImportError.h"

#include <gtest/gtest.h>

namespace {

using orvane::common::ImportError;
using orvane::common::ImportErrorErrors;
using Code = orvane::common::ImportExportErrorCodes;

ImportErrorErrors finding(int row, int column, Code code)
{
    ImportErrorErrors error;
    error.row_ = row;
    error.column_ = column;
    error.code_ = code;
    return error;
}

TEST(ImportErrorQueriesTest, OnlyFindingsThatForbidTheImportAreCritical)
{
    const std::pair<QList<Code>, bool> rows[] = {
        {{}, false},
        {{Code::NoError, Code::UnknownColumn, Code::CreatorFoundNonexistantEntity}, false},
        {{Code::UnknownColumn, Code::InvalidData}, true},
        {{Code::Unknown}, true},
        {{Code::VehicleLicensePlateAlreadyInUse}, true},
    };
    for (const auto& [codes, critical] : rows) {
        ImportError report;
        for (Code code : codes)
            report.errors_.append(finding(1, 1, code));
        EXPECT_EQ(report.hasCriticalError(), critical) << codes.size();
    }
}

TEST(ImportErrorQueriesTest, FindingsAreFoundByCodeInOrder)
{
    ImportError report;
    report.errors_ = {finding(3, 1, Code::InvalidData), finding(1, 2, Code::UnknownColumn), finding(5, 4, Code::InvalidData)};
    EXPECT_EQ(report.findError(Code::InvalidData), std::make_optional(QPair<int, int>(3, 1)));
    EXPECT_FALSE(report.findError(Code::InvalidDate));
    EXPECT_EQ(report.findErrors(Code::InvalidData), (QList<QPair<int, int>>{{3, 1}, {5, 4}}));
    EXPECT_TRUE(report.findErrors(Code::InvalidDate).isEmpty());
    const QList<ImportErrorErrors> unknown = report.getErrorsByCode(Code::UnknownColumn);
    ASSERT_EQ(unknown.size(), 1);
    EXPECT_EQ(unknown[0].row_, 1);
}

} // namespace
