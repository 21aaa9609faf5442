#pragma once

// The interface lives with the other remote service interfaces.
#include "remote/interfaces/IUploadAPIService.h"
