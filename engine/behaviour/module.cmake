set(MODULE_DEPS engine_core engine_math engine_time engine_tasks engine_scene engine_schema
    engine_assets)
