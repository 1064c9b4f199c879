set(MODULE_DEPS engine_core engine_math engine_scene engine_scenefile engine_schema engine_assets
    engine_tasks engine_di game_foundation game_config)
