#pragma once

#include "assets/pools/IPoolable.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "objectives/ObjectiveResourcePack.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IInventory;

// One requirement chip of the objective panel: the resource's icon, the amount still missing,
// a trade mark for tradeable resources and a tick, which pops once when it first shows.
class SmallResourcePreview : public engine::Component, public IPoolable {
public:
    static constexpr float kPopScale = 1.4F;
    static constexpr float kPopDuration = 0.4F;

    engine::Ref<engine::Image> iconImage;  // set in the template
    engine::Ref<engine::Text> countText;
    engine::Ref<engine::GameObject> tradeableIcon;
    engine::Ref<engine::GameObject> completeIcon;
    engine::Ref<engine::GameObject> countHolder;

    static void Describe(engine::Schema<SmallResourcePreview>& s);

    // The pack is shown as given: its amount is what is still missing.
    void Setup(const ObjectiveResourcePack& objectivePack, IInventory& inventory);
    // Setup again with the stored pack; nothing before the first Setup.
    void Refresh();

    const ObjectiveResourcePack& Pack() const { return objectivePack_; }

private:
    IInventory* inventory_ = nullptr;
    ObjectiveResourcePack objectivePack_;
};

}  // namespace game
