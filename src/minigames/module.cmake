set(MODULE_DEPS engine_core engine_math engine_time engine_tasks engine_di engine_scene engine_scenefile
    engine_schema engine_audio engine_camera engine_render engine_tween engine_random engine_animation
    engine_ui engine_input)
list(APPEND MODULE_DEPS game_foundation game_config game_assets game_ui game_persistence game_objectives
     game_audiofx game_platform game_liveops game_world)
