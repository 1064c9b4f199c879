# The composition root and the game flow: it wires every subsystem's implementations together,
# so it links them all and nothing links it but the executables and its own tests.
set(MODULE_DEPS engine_core engine_math engine_time engine_tasks engine_di engine_random engine_format
    engine_schema engine_sceneload engine_assets engine_scene engine_tween engine_ui engine_input
    engine_loop engine_storage engine_http engine_physics engine_animation engine_navigation
    engine_behaviour engine_audio)
list(APPEND MODULE_DEPS game_foundation game_config game_assets game_ui game_persistence game_world
     game_player game_combat
     game_items game_economy game_expeditions game_objectives game_hub game_nests game_liveops
     game_shop game_platform game_minigames game_audiofx game_debug)
