set(MODULE_DEPS engine_core engine_scene game_ui game_config game_hub)
