set(MODULE_DEPS engine_core engine_math engine_format engine_schema engine_storage engine_tasks
    engine_time engine_di engine_http game_foundation game_config nlohmann_json::nlohmann_json
    PkgConfig::SODIUM)
# The cloud, account and connection dialogs build on the UI framework.
list(APPEND MODULE_DEPS engine_ui game_ui)
