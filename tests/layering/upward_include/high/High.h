/*
 * Derives High from Mid, whose complete definition must come from mid/Mid.h first.
 */
#pragma once

#include <vector>

#include "engine/core/Log.h"
#include "mid/Mid.h"

struct High : Mid {};
