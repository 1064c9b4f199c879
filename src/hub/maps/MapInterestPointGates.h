#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "hub/MapMarkers.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

// Gates on the hub map: their level, as the map words it.
class MapInterestPointGates final : public MapMarker {
public:
    engine::Ref<engine::Text> infoText;

    static void Describe(engine::Schema<MapInterestPointGates>& s);

    std::string InfoText() const;
    void SetInfoText(std::string text);
};

}  // namespace game
