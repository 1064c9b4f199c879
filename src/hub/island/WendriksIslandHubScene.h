#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/scenes/Scene.h"
#include "player/gameplay/PlayerSpawnPointWendrikIsland.h"
#include "world/map/Map.h"

namespace game {

// The root of the island hub: the scene with its map and the player's spawn point.
class WendriksIslandHubScene : public Scene {
public:
    engine::Ref<Map> map;
    engine::Ref<PlayerSpawnPointWendrikIsland> playerSpawnPoint;

    static void Describe(engine::Schema<WendriksIslandHubScene>& s) {
        s.Base<Scene>();
        s.Field("map", &WendriksIslandHubScene::map);
        s.Field("playerSpawnPoint", &WendriksIslandHubScene::playerSpawnPoint);
    }
};

}  // namespace game
