# The grid rows are used by the flow tests as well.
set(TEST_SHARED_RIGS generation/GridRows.cpp)
