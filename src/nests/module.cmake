set(MODULE_DEPS engine_core engine_tasks engine_di engine_scene game_foundation game_ui game_persistence
    game_world)
