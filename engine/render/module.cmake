set(MODULE_DEPS engine_core engine_math engine_scene engine_time engine_random engine_schema)
# Captures are written as PNG files, deflated by zlib.
set(MODULE_PRIVATE_DEPS ZLIB::ZLIB)
