set(MODULE_DEPS engine_core engine_math engine_time engine_tasks engine_di engine_scene engine_schema
    engine_animation engine_physics engine_random engine_assets engine_render engine_tween
    engine_camera engine_device)
list(APPEND MODULE_DEPS game_foundation game_config game_assets game_ui game_persistence game_world)
