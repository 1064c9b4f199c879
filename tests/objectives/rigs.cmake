# The terminal gate is tested on the actor rig. The objective scene is used by the tests of the
# hub's objective kinds as well.
set(TEST_USES_RIGS combat)
set(TEST_SHARED_RIGS ObjectiveSceneFixture.cpp)
