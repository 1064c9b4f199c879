set(MODULE_DEPS engine_core engine_random engine_scene game_foundation game_config game_ui
    game_persistence game_items)
