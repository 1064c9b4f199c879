set(MODULE_DEPS engine_schema engine_scene engine_math engine_core)
