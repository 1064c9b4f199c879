set(MODULE_DEPS engine_core engine_http engine_storage engine_tasks engine_time engine_format
    engine_schema engine_random game_config game_foundation)
