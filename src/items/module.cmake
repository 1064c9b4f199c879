set(MODULE_DEPS engine_core engine_math engine_random engine_tasks engine_di engine_scene
    game_foundation game_config game_persistence game_world game_player game_combat)
