#include "remote/groupu/UploadFileRequests.h"

namespace orvane::remote::groupu::files {

ORVANE_GU_UPLOAD_FILE_ROWS(ORVANE_GU_DEFINE_REQUEST, ORVANE_DEFINE_EMPTY_REQUEST)

} // namespace orvane::remote::groupu::files
