set(MODULE_DEPS engine_core engine_scene engine_ui game_foundation game_config game_ui game_persistence
    game_items game_economy)
