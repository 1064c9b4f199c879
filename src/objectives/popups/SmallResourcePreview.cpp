/*
 * Fills one requirement chip from an objective's resource pack and animates the moment it becomes
 * complete. Setup stores its input, updates the icon, marks and count, then settles the chip's
 * scale; Refresh runs the same path on the stored pack. The tick's own active flag serves as the
 * memory of whether completion was already shown.
 */
#include "objectives/popups/SmallResourcePreview.h"

#include <string>

#include "config/records/ResourceConfigs.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/core/ViewRefs.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void SmallResourcePreview::Describe(engine::Schema<SmallResourcePreview>& s) {
    s.Field("iconImage", &SmallResourcePreview::iconImage);
    s.Field("countText", &SmallResourcePreview::countText);
    s.Field("tradeableIcon", &SmallResourcePreview::tradeableIcon);
    s.Field("completeIcon", &SmallResourcePreview::completeIcon);
    s.Field("countHolder", &SmallResourcePreview::countHolder);
}

void SmallResourcePreview::Setup(const ObjectiveResourcePack& objectivePack,
                                 IInventory& inventory) {
    objectivePack_ = objectivePack;
    inventory_ = &inventory;
    const ResourceBaseConfig* resource = objectivePack.pack.resource.Get();
    ShowSprite(iconImage.Get(), resource != nullptr ? resource->sprite : SpriteAddress{});
    // sourceType is tested as a bit set, so a resource with further source bits still counts as
    // tradeable. A null resource does not.
    const bool tradeable = resource != nullptr && (static_cast<int>(resource->sourceType) &
                                                   static_cast<int>(SourceType::Tradeable)) != 0;
    SetShown(tradeableIcon, tradeable);

    // Only a change from hidden to shown pops. Going from amount 2 to 0 turns the tick on and
    // pops, while a Refresh at 0 finds it active and does not.
    bool pop = false;
    engine::GameObject* tick = completeIcon.Get();
    if (objectivePack.pack.amount < 1 || objectivePack.showTick) {
        if (tick != nullptr && !tick->ActiveSelf()) {
            tick->SetActive(true);
            pop = true;
        }
    } else if (tick != nullptr) {
        tick->SetActive(false);
    }
    // The count gives way to a visible tick. Without a tick object it stays, so a finished chip
    // then reads 0.
    SetShown(countHolder, tick == nullptr || !tick->ActiveSelf());
    SetLabel(countText, std::to_string(objectivePack.pack.amount));

    engine::Transform& chip = *transform();
    // An earlier pop must end first, or it would keep writing the scale set below.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&chip));
    if (pop) {
        chip.SetLocalScale(engine::Vector3::one * kPopScale);
        engine::DoScale(chip, 1.0F, kPopDuration);
    } else {
        chip.SetLocalScale(engine::Vector3::one);
    }
}

void SmallResourcePreview::Refresh() {
    if (inventory_ != nullptr) {
        // The copy keeps Setup's parameter from referring to the very member it assigns. The
        // amount is redrawn as stored, not recomputed from the inventory.
        Setup(ObjectiveResourcePack(objectivePack_), *inventory_);
    }
}

}  // namespace game
