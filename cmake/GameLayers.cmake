# The game's libraries from the bottom up. A library (a folder under src/) may link and include
# only the libraries listed before it, so every subsystem builds on the contracts and helpers
# below it and none can reach into one above. The folders of subsystems not built yet are
# already placed, so a landing subsystem only fills its folder. foundation/contracts/ holds the
# shared types that lower and higher libraries both use; flow/ is the composition root and the
# game flow, linked only by the executables and its own tests.
set(ASHCAMP_GAME_LAYERS
    foundation
    config
    assets
    ui
    persistence
    world
    player
    combat
    items
    economy
    expeditions
    objectives
    hub
    nests
    liveops
    shop
    platform
    audiofx
    minigames
    debug
    flow)
