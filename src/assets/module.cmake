set(MODULE_DEPS engine_core engine_math engine_scene engine_scenefile engine_schema engine_assets
    engine_tasks engine_di game_foundation game_config)
# The UI factory creates the UI elements of the feature subsystems.
list(APPEND MODULE_DEPS engine_ui game_ui game_persistence game_economy game_expeditions game_hub
     game_items game_minigames game_shop)
