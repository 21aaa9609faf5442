#include "remote/groupu/UploadRequests.h"

namespace orvane::remote::groupu::upload {

ORVANE_GU_UPLOAD_ROWS(ORVANE_GU_DEFINE_REQUEST, ORVANE_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groupu::upload
