# The player rig is used by the tests of audio and items as well.
set(TEST_SHARED_RIGS behaviour/PlayerRig.cpp combat/CombatDoubles.cpp)
