set(MODULE_DEPS engine_time engine_core Threads::Threads)
