set(MODULE_DEPS engine_core engine_tasks SQLite::SQLite3 PkgConfig::SODIUM)
