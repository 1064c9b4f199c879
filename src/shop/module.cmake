set(MODULE_DEPS engine_core game_foundation game_config game_ui game_persistence game_nests)
# Cash purchases go through the platform's billing.
list(APPEND MODULE_DEPS engine_billing)
