#include "libs/common/APIException.h"
#include "libs/common/RemoteException.h"

#include <gtest/gtest.h>

#include <exception>
#include <iterator>
#include <stdexcept>

namespace apiexceptionextracttest {

using orvane::common::APIException;
using orvane::common::RemoteException;

struct ExtractCase
{
    const char* name;
    std::exception_ptr failure;
    bool isServerError;
    int code;
    QString message;
    QString detail;
};

TEST(APIExceptionExtract, OnlyServerErrorsGiveCodeMessageAndDetail)
{
    const ExtractCase cases[] = {
        {"server error", std::make_exception_ptr(APIException(7, QStringLiteral("Refused"), QStringLiteral("why"))),
         true, 7, QStringLiteral("Refused"), QStringLiteral("why")},
        {"from a code pair",
         std::make_exception_ptr(APIException(APIException::InvalidData, QString())), true,
         APIException::InvalidData.first, APIException::InvalidData.second, QString()},
        {"other remote error",
         std::make_exception_ptr(RemoteException(QStringLiteral("bad"), QStringLiteral("NetworkError"), QString())),
         false, 0, QString(), QString()},
        {"standard exception", std::make_exception_ptr(std::runtime_error("boom")), false, 0, QString(), QString()},
        {"non-exception value", std::make_exception_ptr(42), false, 0, QString(), QString()},
        {"null pointer", std::exception_ptr(), false, 0, QString(), QString()},
    };
    for (const ExtractCase& c : cases) {
        const auto pair = APIException::extractFromExceptionPtr(c.failure);
        const auto full = APIException::extractFromExceptionPtrWithDetails(c.failure);
        ASSERT_EQ(pair.has_value(), c.isServerError) << c.name;
        ASSERT_EQ(full.has_value(), c.isServerError) << c.name;
        if (!c.isServerError)
            continue;
        EXPECT_EQ(pair->first, c.code) << c.name;
        EXPECT_EQ(pair->second, c.message) << c.name;
        EXPECT_EQ(full->code, c.code) << c.name;
        EXPECT_EQ(full->message, c.message) << c.name;
        EXPECT_EQ(full->detail, c.detail) << c.name;
    }
}

TEST(APIExceptionExtract, NamedCodesAreDistinct)
{
    // Screens pick their message by the first matching code, so two constants must never share one.
    const int codes[] = {APIException::NotSupported.first, APIException::InvalidOperation.first,
                         APIException::UuidExpired.first, APIException::InvalidData.first,
                         APIException::ResourceNotAvailable.first};
    for (std::size_t i = 0; i < std::size(codes); ++i) {
        EXPECT_NE(codes[i], 0) << i; // 0 is success in the reply envelope
        for (std::size_t j = i + 1; j < std::size(codes); ++j)
            EXPECT_NE(codes[i], codes[j]) << i << " " << j;
    }
}

} // namespace apiexceptionextracttest
