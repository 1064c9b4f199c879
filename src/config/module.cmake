set(MODULE_DEPS engine_core engine_math engine_format engine_schema engine_assets engine_scenefile
    engine_tasks engine_random game_foundation)
list(APPEND MODULE_DEPS engine_time engine_tween)
# The localization sits on the SDK's text tables and keeps the language choice in the main save.
list(APPEND MODULE_DEPS game_platform game_persistence)
