/*
 * Declares the button that displays one required resource and answers whether it is covered.
 * Injection supplies the inventory, Setup supplies the pack, and RefreshVisuals draws from both.
 */
#pragma once

#include <optional>

#include "config/records/ResourcePack.h"
#include "config/records/SpriteAddress.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/core/Button.h"

namespace game {

class IInventory;
class ISceneService;

// One required resource of a cost: its icon, "owned/needed" and an outline that tells whether
// the player holds enough. A gain of that resource pulses the count.
class MissingItemInfoWidget : public Button {
public:
    // Passed for both the owned and the needed number, so the two halves of the label follow one
    // formatting rule.
    static constexpr int SHORTENED_FROM = 10000;

    engine::Ref<engine::Image> outlineImage;
    engine::Ref<engine::Image> requirementImage;
    engine::Ref<engine::Text> amountText;
    SpriteAddress meetRequirementSprite;
    SpriteAddress notMeetRequirementSprite;
    engine::Ref<engine::GameObject> traderItemIcon;

    static void Describe(engine::Schema<MissingItemInfoWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructRequirement(ISceneService& scene, IInventory& inventory);

    void Setup(const ResourcePack& pack);
    void RefreshVisuals();
    // Evaluated against the inventory at the moment of the call, whereas the outline shows the
    // result of the last RefreshVisuals.
    bool IsRequirementMeet();
    const std::optional<ResourcePack>& GetResourcePack() const { return resourcePack_; }

private:
    int Owned();
    bool UniqueAndCollected();
    void PulseAmount();

    ISceneService* scene_ = nullptr;
    IInventory* inventory_ = nullptr;
    // Empty until the first Setup; until then RefreshVisuals draws nothing and the requirement
    // counts as met.
    std::optional<ResourcePack> resourcePack_;
    engine::SubscriptionBag subscriptions_;
    engine::Tween pulse_;
};

}  // namespace game
