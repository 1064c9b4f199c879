set(MODULE_DEPS engine_core engine_tasks engine_di engine_scene engine_render engine_camera engine_ui
    game_foundation game_ui)
