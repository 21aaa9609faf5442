#include "remote/small/SmallRequests.h"

namespace orvane::remote::small::entitysignal {
ORVANE_SMALL_ENTITY_SIGNAL_ROWS(ORVANE_SMALL_DEFINE_REQUEST)
} // namespace orvane::remote::small::entitysignal

namespace orvane::remote::small::email {
ORVANE_SMALL_EMAIL_ROWS(ORVANE_SMALL_DEFINE_REQUEST, ORVANE_SMALL_DEFINE_EMPTY_REQUEST)
} // namespace orvane::remote::small::email

namespace orvane::remote::small::venue {
ORVANE_SMALL_VENUE_ROWS(ORVANE_SMALL_DEFINE_REQUEST, ORVANE_SMALL_DEFINE_EMPTY_REQUEST)
} // namespace orvane::remote::small::venue

namespace orvane::remote::small::databasecontrol {
ORVANE_SMALL_DATABASE_CONTROL_ROWS(ORVANE_SMALL_DEFINE_REQUEST, ORVANE_SMALL_DEFINE_EMPTY_REQUEST)
} // namespace orvane::remote::small::databasecontrol

namespace orvane::remote::small::getcard {
ORVANE_SMALL_GET_CARD_ROWS(ORVANE_SMALL_DEFINE_REQUEST, ORVANE_SMALL_DEFINE_EMPTY_REQUEST)
} // namespace orvane::remote::small::getcard

namespace orvane::remote::small::resourcelock {
ORVANE_SMALL_RESOURCE_LOCK_ROWS(ORVANE_SMALL_DEFINE_REQUEST)
} // namespace orvane::remote::small::resourcelock
