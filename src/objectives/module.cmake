set(MODULE_DEPS engine_core engine_math engine_tasks engine_di engine_scene engine_schema engine_render
    engine_ui engine_animation engine_tween
    game_foundation game_config game_assets game_ui game_persistence game_world game_player game_combat game_items
    game_economy game_expeditions)
