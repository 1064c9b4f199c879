set(MODULE_DEPS engine_core game_low game_mid)
