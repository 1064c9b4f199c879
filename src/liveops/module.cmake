set(MODULE_DEPS engine_core engine_tasks engine_di engine_scene game_foundation game_config
    game_assets game_ui game_persistence game_items game_economy game_expeditions
    game_objectives game_hub)
