set(MODULE_DEPS engine_core engine_scene game_foundation game_config game_ui)
