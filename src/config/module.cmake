set(MODULE_DEPS engine_core engine_math engine_format engine_schema engine_assets engine_scenefile
    engine_tasks engine_random engine_time engine_tween engine_render engine_animation engine_audio
    engine_device
    game_foundation)
