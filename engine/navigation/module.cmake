set(MODULE_DEPS engine_core engine_math engine_physics engine_scene engine_schema engine_tasks
    engine_time)
