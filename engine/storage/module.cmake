set(MODULE_DEPS engine_core SQLite::SQLite3 PkgConfig::SODIUM)
