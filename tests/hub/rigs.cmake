# The hub's objective kinds are tested on the objective scene.
set(TEST_USES_RIGS objectives)
