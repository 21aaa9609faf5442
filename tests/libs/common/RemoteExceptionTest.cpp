#include "libs/common/APIException.h"
#include "libs/common/AccessDeniedException.h"
#include "libs/common/RemoteException.h"
#include "libs/common/RequestCanceledException.h"

#include <gtest/gtest.h>

#include <memory>

using namespace orvane::common;

TEST(RemoteErrors, MessageSeparatorIsTheUnitSeparator)
{
    EXPECT_EQ(APIException::MessageSeparator, QString(QChar(0x1F)));
}

TEST(RemoteErrors, ServerErrorsAreRemoteErrorsAndKeepTheirType)
{
    try {
        throw APIException(12, QStringLiteral("Invalid data"), QStringLiteral("field x"));
    } catch (const RemoteException& e) {
        EXPECT_EQ(e.getMessage(), QStringLiteral("Invalid data"));
        EXPECT_EQ(e.getDetail(), QStringLiteral("field x"));
        EXPECT_STREQ(e.what(), "Invalid data");
        // A copy made to cross threads stays an APIException.
        std::unique_ptr<QException> copy(e.clone());
        try {
            copy->raise();
        } catch (const APIException& raised) {
            EXPECT_EQ(raised.getCode(), 12);
            return;
        }
    }
    FAIL() << "the server error was not kept";
}

TEST(RemoteErrors, AccessDeniedIsARemoteErrorButCancellationIsNot)
{
    EXPECT_THROW(throw AccessDeniedException(QStringLiteral("Access denied"), QStringLiteral("HTTP status 401")),
                 RemoteException);
    bool caughtAsRemote = false;
    try {
        throw RequestCanceledException();
    } catch (const RemoteException&) {
        caughtAsRemote = true;
    } catch (const RequestCanceledException&) {
    }
    EXPECT_FALSE(caughtAsRemote);
}
