set(MODULE_DEPS engine_math engine_input engine_scene engine_ui)
