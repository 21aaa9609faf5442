#pragma once

#include <QByteArray>
#include <QException>
#include <QString>

namespace orvane::common {

// A remote call that failed: the message, a kind naming the failure (e.g. "SerializationException",
// "HttpStatusError", "NetworkError") and a detail text. Thrown by value.
class RemoteException : public QException
{
public:
    RemoteException(const QString& message, const QString& kind, const QString& detail);

    const QString& getMessage() const { return message; }
    const QString& getKind() const { return kind; }
    const QString& getDetail() const { return detail; }

    const char* what() const noexcept override;
    void raise() const override;
    RemoteException* clone() const override;

private:
    QString message;
    QString kind;
    QString detail;
    QByteArray whatText;
};

} // namespace orvane::common
