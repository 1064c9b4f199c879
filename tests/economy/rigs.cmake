# The converter rig is used by the tests of the hub map's converter points as well.
set(TEST_SHARED_RIGS converters/ConverterRig.cpp EconomyTestDoubles.cpp)
