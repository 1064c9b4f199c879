set(MODULE_DEPS engine_core engine_tasks httplib_headers Threads::Threads)
