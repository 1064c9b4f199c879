set(MODULE_DEPS engine_core engine_math engine_time engine_tasks engine_di engine_scene engine_schema
    engine_assets engine_scenefile engine_navigation engine_animation engine_render engine_tween
    engine_audio engine_random engine_physics engine_ui engine_camera game_foundation game_config game_assets game_ui game_persistence)
