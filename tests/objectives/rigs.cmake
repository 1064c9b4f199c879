# The terminal gate is tested on the actor rig.
set(TEST_USES_RIGS combat)
