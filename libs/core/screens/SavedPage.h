#pragma once

// The page state is a complex type of the entity library.
#include "libs/entity/SavedPage.h"
