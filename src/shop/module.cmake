set(MODULE_DEPS engine_core engine_di engine_tasks game_foundation game_config game_ui game_persistence
    game_items game_economy game_expeditions game_nests game_liveops)
# Cash purchases go through the platform's billing.
list(APPEND MODULE_DEPS engine_billing)
# The scavengers boost offer reads the boost through the scavengers' facade.
list(APPEND MODULE_DEPS game_hub)
# The offer triggers watch objectives, repairable buildings and the boss balance.
list(APPEND MODULE_DEPS game_objectives game_world game_combat)
