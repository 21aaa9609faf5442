#pragma once

#include "libs/services/IAuthenticationService.h"

#include <QString>

#include <stdexcept>

namespace orvane::test {

// Stands in for the authentication client where a test exercises only the dialog's own widgets:
// the local operations are recorded, every remote one fails loudly, so a test that reaches the
// server by mistake is noticed.
class AuthenticationServiceDouble : public orvane::common::IAuthenticationService
{
public:
#define H6_DOUBLE_RESULT_METHOD(ResultType, method, WireRow, ...)                                                  \
    std::shared_ptr<::sqnd::common::AsyncFunction<ResultType>> method(ORVANE_ROWS_TYPES(__VA_ARGS__)) override      \
    {                                                                                                               \
        throw std::logic_error("remote call in a widget test: " #method);                                           \
    }
#define H6_DOUBLE_VOID_METHOD(method, WireRow, ...)                                                                 \
    std::shared_ptr<::sqnd::common::AsyncTask> method(ORVANE_ROWS_TYPES(__VA_ARGS__)) override                      \
    {                                                                                                               \
        throw std::logic_error("remote call in a widget test: " #method);                                           \
    }
    ORVANE_AUTHENTICATION_METHODS(H6_DOUBLE_RESULT_METHOD, H6_DOUBLE_VOID_METHOD)
#undef H6_DOUBLE_RESULT_METHOD
#undef H6_DOUBLE_VOID_METHOD

    std::shared_ptr<sqnd::common::AsyncFunction<common::LoginResponse>>
    login(QString, QString, std::experimental::optional<int>) override { throw std::logic_error("login"); }
    std::shared_ptr<sqnd::common::AsyncFunction<common::LoginResponse>>
    clientLogin(QString, QString, std::experimental::optional<QString>, std::experimental::optional<QString>) override
    {
        throw std::logic_error("clientLogin");
    }
    std::shared_ptr<sqnd::common::AsyncFunction<common::UserLoginResponse>>
    userLogin(QString, QString, std::experimental::optional<QString>) override { throw std::logic_error("userLogin"); }
    std::shared_ptr<sqnd::common::AsyncFunction<common::UserLoginResponse>>
    cardLogin(int, QString, QString, std::experimental::optional<QString>) override { throw std::logic_error("cardLogin"); }
    std::shared_ptr<sqnd::common::AsyncTask> logout(common::CallerContext) override { throw std::logic_error("logout"); }
    std::shared_ptr<sqnd::common::AsyncTask> logoutLocally() override { throw std::logic_error("logoutLocally"); }
    std::shared_ptr<sqnd::common::AsyncFunction<common::LoginResponse>> testLogin(common::ServerConfiguration) override
    {
        throw std::logic_error("testLogin");
    }
    void setCurrentToken(QString token) override { currentToken = token; }
    void clearCurrentToken() override { currentToken.clear(); }
    void setCurrentCompanyId(int companyId) override { currentCompanyId = companyId; }
    void clearCurrentCompanyId() override { currentCompanyId = -1; }
    std::shared_ptr<sqnd::common::AsyncFunction<QString>> unsupportedTextQuery(common::CallerContext, QString) override
    {
        throw std::logic_error("unsupported");
    }
    std::shared_ptr<sqnd::common::AsyncTask> unsupportedTextCommand(common::CallerContext, QString) override
    {
        throw std::logic_error("unsupported");
    }
    std::shared_ptr<sqnd::common::AsyncTask> unsupportedDataCommand(common::CallerContext,
                                                                    std::shared_ptr<common::DataSet>) override
    {
        throw std::logic_error("unsupported");
    }
    std::shared_ptr<sqnd::common::AsyncTask> unsupportedDataSubmission(std::shared_ptr<common::DataSet>) override
    {
        throw std::logic_error("unsupported");
    }
    std::shared_ptr<sqnd::common::AsyncTask> unsupportedDataRemoval(std::shared_ptr<common::DataSet>) override
    {
        throw std::logic_error("unsupported");
    }
    std::shared_ptr<sqnd::common::AsyncTask> unsupportedTextNotice(common::CallerContext, QString) override
    {
        throw std::logic_error("unsupported");
    }
    std::shared_ptr<sqnd::common::AsyncTask> unsupportedRefresh() override { throw std::logic_error("unsupported"); }

    QString currentToken;
    int currentCompanyId = -1;
};

} // namespace orvane::test
