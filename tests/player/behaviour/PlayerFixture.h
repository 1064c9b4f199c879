#pragma once

// The player rig with its bodies, for a test program that links none of the rig's units (one
// outside tests/player and tests/audiofx). Include it from one source of that program only;
// tests/player and tests/audiofx include PlayerRig.h.
#include "tests/player/behaviour/PlayerRig.cpp"
#include "tests/player/behaviour/PlayerRig.h"
#include "tests/player/combat/CombatDoubles.cpp"
