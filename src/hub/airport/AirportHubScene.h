#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/scenes/Scene.h"
#include "player/gameplay/PlayerSpawnPointAirport.h"
#include "world/map/Map.h"

namespace game {

// The root of the airport hub: the scene with its map and the player's spawn point.
class AirportHubScene : public Scene {
public:
    engine::Ref<Map> map;
    engine::Ref<PlayerSpawnPointAirport> playerSpawnPoint;

    static void Describe(engine::Schema<AirportHubScene>& s) {
        s.Base<Scene>();
        s.Field("map", &AirportHubScene::map);
        s.Field("playerSpawnPoint", &AirportHubScene::playerSpawnPoint);
    }
};

}  // namespace game
