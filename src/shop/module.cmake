set(MODULE_DEPS engine_core game_config)
# The gem-payment buttons build on the UI framework's button.
list(APPEND MODULE_DEPS game_ui)
