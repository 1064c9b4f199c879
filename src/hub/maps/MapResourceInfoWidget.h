#pragma once

#include <string>

#include "config/records/SpriteAddress.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/schema/Schema.h"
#include "hub/MapMarkers.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

// One resource requirement or one side of a conversion on the hub map: the resource, its
// amount, and a check mark in place of the amount once it is met.
class MapResourceInfoWidget final : public MapMarker {
public:
    engine::Ref<engine::Image> backgroundIcon;
    engine::Ref<engine::Image> resourceIcon;
    engine::Ref<engine::GameObject> checkmark;
    engine::Ref<engine::GameObject> amountHolder;
    engine::Ref<engine::Text> amountText;
    engine::AssetRef<engine::Sprite> iconDefault;
    engine::AssetRef<engine::Sprite> iconCompleted;

    static void Describe(engine::Schema<MapResourceInfoWidget>& s);

    void Setup(const SpriteAddress& resource, std::string text, bool completed);
    // "{held}/{needed}" with what is held capped at the need; met once the need is held.
    void SetupRequirement(const SpriteAddress& resource, int needed, int held);
};

}  // namespace game
