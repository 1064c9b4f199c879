set(MODULE_DEPS engine_core engine_math engine_time engine_tasks engine_scene engine_tween
    engine_loop engine_di engine_camera engine_input engine_ui engine_animation engine_random
    engine_device engine_scenefile engine_schema)
# Localized texts and the language menu read the localization service; widgets come from pools.
list(APPEND MODULE_DEPS game_foundation game_config game_assets)
