set(MODULE_DEPS game_low)
