// The player rig's bodies, once in this program.
#include "tests/player/behaviour/PlayerRig.cpp"
#include "tests/player/combat/CombatDoubles.cpp"
