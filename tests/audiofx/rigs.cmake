# Sound hooks are tested on the player rig.
set(TEST_USES_RIGS player)
