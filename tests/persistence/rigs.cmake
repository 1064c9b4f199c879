# The save and migration rigs are used by the flow tests and the save benchmark as well.
set(TEST_SHARED_RIGS migration/MigrationRig.cpp save/SaveRig.cpp)
