# The flow tests run over the save, migration and expedition grid rigs.
set(TEST_USES_RIGS persistence expeditions)
