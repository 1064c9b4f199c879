set(MODULE_DEPS engine_core engine_tasks engine_di engine_scene engine_render engine_camera engine_ui
    engine_input engine_http engine_schema engine_physics engine_storage engine_device game_foundation
    game_config game_assets game_audiofx game_ui game_world game_persistence game_player game_combat game_items game_economy
    game_expeditions game_objectives game_hub game_nests game_liveops game_platform)
# The issue reporter signs its requests with Base64 from libsodium.
set(MODULE_PRIVATE_DEPS PkgConfig::SODIUM nlohmann_json::nlohmann_json)
