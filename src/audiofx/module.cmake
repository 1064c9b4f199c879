set(MODULE_DEPS engine_core engine_math engine_format engine_time engine_tasks engine_di engine_scene engine_schema
    engine_assets engine_audio engine_camera engine_render engine_tween engine_random engine_physics
    engine_animation engine_ui)
list(APPEND MODULE_DEPS game_foundation game_config game_assets game_ui game_player game_combat
     game_objectives game_items game_hub game_shop game_liveops)
