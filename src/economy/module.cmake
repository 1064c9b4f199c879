set(MODULE_DEPS engine_core engine_random engine_scene engine_physics engine_render engine_time
    game_foundation game_config game_assets game_ui game_persistence game_world game_player
    game_combat game_items)
