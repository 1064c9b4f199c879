/*
 * Derives Mid from Low, which needs the full definition in low/Low.h.
 */
#pragma once

#include "low/Low.h"

struct Mid : Low {};
