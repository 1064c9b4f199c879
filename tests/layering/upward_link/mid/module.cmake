set(MODULE_DEPS game_low game_high)
