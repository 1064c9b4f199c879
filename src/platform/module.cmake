set(MODULE_DEPS engine_core engine_http engine_storage engine_tasks engine_time engine_format
    engine_schema engine_random game_foundation game_config)
# The localization sits on the SDK's text tables and keeps the language choice in the main save.
list(APPEND MODULE_DEPS game_persistence)
# The rating dialog is a dialog of the UI framework.
list(APPEND MODULE_DEPS engine_scene engine_di game_ui)
# The watched-ads tracker counts the rewarded service's grants; the completion toasts watch the
# trades and the tool upgrade; the consent popup is a template of the built-in resources.
list(APPEND MODULE_DEPS game_economy game_hub engine_assets engine_scenefile engine_device engine_ui)
# The analytics senders read the player, the runs, the boss fights and the shop's crate kinds.
list(APPEND MODULE_DEPS game_player game_expeditions game_combat game_items game_shop)
