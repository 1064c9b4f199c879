# The crafting and trinket rigs are used by the benchmarks as well; equipment by power is
# tested on the player rig.
set(TEST_SHARED_RIGS equipment/CraftingRig.cpp trinkets/TrinketsRig.cpp)
set(TEST_USES_RIGS player)
