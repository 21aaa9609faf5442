#pragma once

#include "libs/common/APIException.h"
#include "libs/common/RemoteException.h"
#include "libs/injector/TypeName.h"
#include "libs/remote/LogRedaction.h"
#include "libs/remote/RemoteServiceBase.h"
#include "libs/tasks/BenchSection.h"
#include "remote/core/Envelope.h"
#include "remote/core/FromJson.h"

#include <QDebug>
#include <QStringList>
#include <QUrl>

#include <memory>

namespace orvane::remote {

template<class T>
Envelope<T> RemoteServiceBase::remoteEnvelopeCall(const QString& serviceName, const QString& methodName,
                                                  const QString& body, bool suppressRequestLog,
                                                  bool suppressResponseLog, std::optional<QUuid> requestId)
{
    using sqnd::common::BenchSection;
    // Declared before the stages: the current stage ends first, the root last, on every path.
    const auto root = std::make_shared<BenchSection>(QStringLiteral("remoteEnvelopeCall"), nullptr);
    std::shared_ptr<BenchSection> current;

    const QString url = makeUrl(serviceName, methodName);
    const QByteArray bytes = body.toUtf8();
    qDebug().noquote() << "HTTP envelope request:" << url;
    if (!suppressRequestLog)
        qDebug().noquote() << "Envelope request:" << LogRedaction::redact(bytes);

    current = std::make_shared<BenchSection>(QStringLiteral("HTTP envelope request response"), root);
    const QString reply =
        QString::fromUtf8(sendHttpRequest(QUrl(url, QUrl::TolerantMode), bytes, std::move(requestId), true));
    if (!suppressResponseLog)
        qDebug().noquote() << "Envelope response:" << LogRedaction::redact(reply);

    current = std::make_shared<BenchSection>(QStringLiteral("deserialize"), root);
    Envelope<T> envelope;
    try {
        envelope = fromJson<Envelope<T>>(reply);
    } catch (...) {
        const QString message = QStringLiteral("Cannot deserialize response to envelope with type: ")
                                + QString::fromStdString(sauce::detail::TypeName::of<T>());
        qCritical().noquote() << message + QLatin1Char('\n') + LogRedaction::redact(reply);
        throw common::RemoteException(message, QStringLiteral("SerializationException"),
                                      QStringLiteral("Error occurred during deserialization of the response."));
    }

    current = std::make_shared<BenchSection>(QStringLiteral("check error"), root);
    if (envelope.code != 0) {
        const QStringList parts = envelope.message.split(common::APIException::MessageSeparator);
        if (parts.size() >= 2)
            throw common::APIException(envelope.code, parts.at(0), parts.at(1));
        throw common::APIException(envelope.code, envelope.message, QString());
    }
    return envelope;
}

} // namespace orvane::remote
