set(MODULE_DEPS engine_core engine_storage)
