set(MODULE_DEPS engine_core engine_math engine_tasks engine_di engine_scene engine_schema engine_render
    engine_tween engine_assets engine_behaviour engine_time engine_animation engine_navigation
    engine_physics engine_random game_foundation game_config game_assets
    game_ui game_persistence game_world game_player)
