set(MODULE_DEPS engine_core engine_tasks engine_di engine_scene game_foundation game_config game_ui game_persistence game_player
    game_world game_items game_expeditions game_combat engine_render engine_tween engine_camera)
