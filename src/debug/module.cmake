set(MODULE_DEPS engine_core engine_tasks engine_di engine_scene engine_render engine_camera engine_ui
    engine_input engine_http engine_schema game_foundation game_assets game_ui)
# The issue reporter signs its requests with Base64 from libsodium.
set(MODULE_PRIVATE_DEPS PkgConfig::SODIUM nlohmann_json::nlohmann_json)
