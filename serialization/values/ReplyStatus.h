#pragma once

#include <QString>

namespace orvane::serialization {

// Status of the reply of a remote method without a result.
struct ReplyStatus
{
    int code = 0;
    QString message;
};

// Reads "code" and "message" of the reply's top-level object (other members are skipped).
// The root must be an object with an integer "code"; anything else, malformed JSON and nesting
// deeper than 64 levels included, throws a cereal::Exception.
ReplyStatus loadReplyStatus(const QString& reply);

} // namespace orvane::serialization
