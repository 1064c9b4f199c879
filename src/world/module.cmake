set(MODULE_DEPS engine_core engine_math engine_time engine_tasks engine_di engine_scene engine_schema
    game_foundation game_ui game_persistence)
