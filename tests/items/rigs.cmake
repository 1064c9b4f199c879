# Equipment by power is tested on the player rig.
set(TEST_USES_RIGS player)
