# The crafting rig is used by the equipment merge benchmark as well; equipment by power is
# tested on the player rig.
set(TEST_SHARED_RIGS equipment/CraftingRig.cpp)
set(TEST_USES_RIGS player)
