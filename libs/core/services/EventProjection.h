#pragma once

// The alert record is the monitor service's event row.
#include "serialization/records/EventProjection.h"
