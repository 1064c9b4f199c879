set(MODULE_DEPS engine_core engine_math engine_scene)
