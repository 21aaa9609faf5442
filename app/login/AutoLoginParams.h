#pragma once

#include <QString>

namespace orvane::client {

// The login values given on the command line: administrator, password and the name of a known
// server. The password alone does not make them worth acting on.
struct AutoLoginParams
{
    QString userName;
    QString password;
    QString connection;

    bool isEmpty() const { return userName.isEmpty() && connection.isEmpty(); }
    void clear()
    {
        userName.clear();
        password.clear();
        connection.clear();
    }
};

} // namespace orvane::client
