set(MODULE_DEPS engine_core engine_math engine_time engine_tasks engine_di engine_random engine_format
    engine_schema)
list(APPEND MODULE_DEPS engine_sceneload engine_assets engine_scene engine_tween engine_ui game_ui)
list(APPEND MODULE_DEPS engine_input)
list(APPEND MODULE_DEPS engine_device game_persistence)
list(APPEND MODULE_DEPS game_config game_platform game_assets game_shop)
