set(MODULE_DEPS engine_core engine_scene engine_ui engine_animation game_foundation game_config game_ui game_persistence
    game_items game_economy game_objectives)
