set(MODULE_DEPS engine_core engine_math engine_format engine_schema engine_storage engine_tasks
    engine_time engine_di engine_http game_config game_foundation nlohmann_json::nlohmann_json
    PkgConfig::SODIUM)
