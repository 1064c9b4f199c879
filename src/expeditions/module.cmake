set(MODULE_DEPS engine_core engine_math engine_di engine_scene engine_scenefile engine_schema engine_ui
    engine_tasks engine_random engine_physics game_foundation game_config game_assets game_ui game_persistence
    game_world game_player game_combat game_items game_economy)
