set(MODULE_DEPS engine_core game_foundation game_config game_ui)
