#include "remote/core/DispatchPush.h"

#include "libs/remote/LogRedaction.h"

#include <QDebug>

namespace orvane::remote {

void dispatchPushedSignal(RemoteServiceBase& proxy, const QString& message, const QList<PushSignalRow>& rows)
{
    const QString& service = proxy.getServiceName();
    const auto signal = RemoteServiceBase::getSignalName(message, QStringLiteral("signal"));
    qDebug() << qPrintable(QStringLiteral("Signal received in ") + service) << signal.first
             << (signal.second ? *signal.second : QStringLiteral("nullopt"));
    qDebug().noquote() << LogRedaction::redact(message);
    try {
        if (signal.first.isNull()) {
            qWarning() << "Signal data error in" << service;
            return;
        }
        for (const PushSignalRow& row : rows) {
            if (row.name == signal.first) {
                row.emitFrom(message);
                return;
            }
        }
        qWarning() << "No signal with name" << signal.first << "is present in" << service;
    } catch (...) {
        qCritical() << "Deserialization error in" << service << "while handling signals.";
    }
}

void dispatchPushedCallback(RemoteServiceBase& proxy, const QString& message, const QList<PushCallbackRow>& rows)
{
    const QString& service = proxy.getServiceName();
    const auto callback = RemoteServiceBase::getSignalName(message, QStringLiteral("callback"));
    qDebug() << qPrintable(QStringLiteral("Callback invoked in ") + service) << callback.first
             << (callback.second ? *callback.second : QStringLiteral("nullopt"));
    qDebug().noquote() << LogRedaction::redact(message);
    try {
        if (callback.first.isNull()) {
            qWarning() << "Callback data error in" << service;
            return;
        }
        for (const PushCallbackRow& row : rows) {
            if (row.typeName == callback.second) {
                row.deliver(proxy, message);
                return;
            }
        }
        if (callback.second)
            qWarning() << "No callback with type" << *callback.second << "is defined in" << service;
        else
            qWarning() << "No callback without type is defined in" << service;
    } catch (...) {
        qCritical() << "Deserialization error in" << service << "while handling callbacks.";
    }
}

} // namespace orvane::remote
