# The order of the fixture trees, from the bottom up.
set(ASHCAMP_GAME_LAYERS low mid high)
