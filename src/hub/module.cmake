set(MODULE_DEPS engine_core engine_format engine_di engine_scene engine_schema engine_physics engine_ui
    engine_random engine_animation engine_render engine_tween
    game_foundation game_config game_ui game_persistence game_world game_items game_economy
    game_assets game_expeditions game_objectives game_player game_combat engine_navigation)
