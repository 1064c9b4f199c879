set(MODULE_DEPS engine_core engine_tasks engine_di engine_scene engine_format game_foundation
    game_config game_assets game_ui game_objectives game_hub)
# Premium, boosts and perks keep their state in the shop and progress records; the perk screen
# reads the bonus database's lookups and the zones' names.
list(APPEND MODULE_DEPS game_persistence game_player game_items game_economy game_expeditions)
# The skins pass leads back to the zombie-nests map.
list(APPEND MODULE_DEPS game_nests)
