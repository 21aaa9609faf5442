#include "remote/groupu/UsersRequests.h"

namespace orvane::remote::groupu::users {

ORVANE_GU_USERS_ROWS(ORVANE_GU_DEFINE_REQUEST, ORVANE_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groupu::users
