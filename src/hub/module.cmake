set(MODULE_DEPS engine_core engine_scene engine_ui game_ui game_config game_economy)
