#pragma once

#include "remote/core/FromJson.h"
#include "remote/core/PushMessage.h"

#include <QDebug>
#include <QString>

#include <exception>
#include <experimental/optional>

namespace orvane::remote {

// The typed pushed message under root ("signal" or "callback"). A frame whose payload does not have
// the expected form is dropped: it is logged at critical level and nothing is returned, so that a
// push handler never lets one bad frame through to a callback or signal.
template<class P>
std::experimental::optional<PushMessage<P>> readPushPayload(const QString& frame, const QString& root,
                                                            const QString& serviceName)
{
    try {
        return fromJson<PushMessage<P>>(frame, root);
    } catch (const std::exception& error) {
        const char* handling = root == QLatin1String("signal") ? "while handling signals." : "while handling callbacks.";
        qCritical().noquote() << "Deserialization error in" << serviceName << handling;
    }
    return std::experimental::nullopt;
}

} // namespace orvane::remote
