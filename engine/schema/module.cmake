set(MODULE_DEPS engine_core engine_math engine_format engine_scene nlohmann_json::nlohmann_json)
