set(MODULE_DEPS engine_core engine_math engine_tasks engine_di engine_scene engine_schema engine_render
    engine_tween game_foundation game_world)
