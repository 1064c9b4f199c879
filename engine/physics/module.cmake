pkg_check_modules(BULLET REQUIRED IMPORTED_TARGET GLOBAL bullet)
    set(MODULE_DEPS engine_core engine_math engine_scene engine_schema engine_time engine_loop)
#Bullet's headers stay inside the area: its users link it but never include it.
        set(MODULE_PRIVATE_DEPS PkgConfig::BULLET)
