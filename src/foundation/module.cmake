set(MODULE_DEPS engine_core engine_math engine_time engine_tasks engine_di engine_random engine_format
    engine_schema)
