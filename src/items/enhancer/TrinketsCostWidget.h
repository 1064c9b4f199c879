#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IInventory;
class ResourceBaseConfig;

// One resource of an upgrade's price: its icon and "held / price", green when the player
// holds enough, red otherwise. Pooled.
class TrinketsCostWidget final : public Widget {
public:
    engine::Ref<engine::Image> icon;  // set in the template
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Text> costText;

    static void Describe(engine::Schema<TrinketsCostWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventory);

    // With amount 0 the cell hides itself.
    void Setup(const ResourceBaseConfig& config, int amount);

private:
    IInventory* inventory_ = nullptr;
};

}  // namespace game
