#include "remote/groups/SettingsReplyForms.h"

// The one compiled reply decoder of every settings result form.
#define ORVANE_GS_DEFINE_REPLY_DECODER(...) \
    template orvane::remote::Envelope<__VA_ARGS__> orvane::remote::fromJson<orvane::remote::Envelope<__VA_ARGS__>>(const QString&);
ORVANE_GS_REPLY_WIRES(ORVANE_GS_DEFINE_REPLY_DECODER)
#undef ORVANE_GS_DEFINE_REPLY_DECODER
