#include "remote/groupa/ReplyDecoders.h"

// The one compiled reply decoder of every group-A result type.
#define ORVANE_GA_DEFINE_REPLY_DECODER(...) \
    template orvane::remote::Envelope<__VA_ARGS__> orvane::remote::fromJson<orvane::remote::Envelope<__VA_ARGS__>>(const QString&);
ORVANE_GA_REPLY_TYPES(ORVANE_GA_DEFINE_REPLY_DECODER)
#undef ORVANE_GA_DEFINE_REPLY_DECODER
