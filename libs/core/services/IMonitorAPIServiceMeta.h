#pragma once

// The carrier lives with the other remote service interfaces.
#include "remote/interfaces/IMonitorAPIServiceMeta.h"
