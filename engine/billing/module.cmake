set(MODULE_DEPS engine_core engine_tasks engine_schema engine_storage nlohmann_json::nlohmann_json
    PkgConfig::SODIUM)
