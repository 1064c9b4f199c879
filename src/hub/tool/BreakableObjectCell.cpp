/*
 * Fills one cell of a breakable-object list from a map entry. Setup drives the work: it reads the
 * icon through breakable_objects, fills the drop icons with ShowLoot, starts a staggered pop-in
 * when asked, and leaves the new tag to ShowNewTag. The services arrive through Construct; a Setup
 * before that still shows the object's icon, but no loot.
 */
#include "hub/tool/BreakableObjectCell.h"

#include <vector>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "hub/tool/BreakableObjects.h"
#include "persistence/records/GameSaveDataV2.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "world/services/WorldObjectsService.h"

namespace game {

void BreakableObjectCell::Describe(engine::Schema<BreakableObjectCell>& s) {
    s.Field("objectImage", &BreakableObjectCell::objectImage);
    s.Field("resourceIconFirst", &BreakableObjectCell::resourceIconFirst);
    s.Field("resourceIconSecond", &BreakableObjectCell::resourceIconSecond);
    s.Field("resourceIconThird", &BreakableObjectCell::resourceIconThird);
    s.Field("newTag", &BreakableObjectCell::newTag);
    s.Field("scaleCurve", &BreakableObjectCell::scaleCurve);
}

void BreakableObjectCell::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &BreakableObjectCell::Construct);
}

void BreakableObjectCell::Construct(ISaveDataService& saveDataService,
                                    IConfigsService& configsService,
                                    IHarvestToolUpgrade& harvestToolUpgrade) {
    saveDataService_ = &saveDataService;
    configsService_ = &configsService;
    harvestToolUpgrade_ = &harvestToolUpgrade;
}

void BreakableObjectCell::Setup(const DestructibleData& data, bool allowNewTag, int index,
                                bool animate) {
    const SpriteAddress icon = breakable_objects::IconOf(data);
    if (icon.empty()) {
        // A missing icon is only logged: the cell stays in the list and still shows its loot.
        engine::log::Error("Icon is missing for prefab " + breakable_objects::PrefabNameOf(data));
    }
    gameObject()->SetActive(true);
    ShowSprite(objectImage.Get(), icon);
    ShowLoot(data);
    if (animate) {
        engine::Transform& cell = *transform();
        // Pooled cells are reused, so a pop-in left from an earlier Setup is killed before the
        // scale is reset; otherwise two tweens would drive the same transform.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&cell));
        cell.SetLocalScale(engine::Vector3::zero);
        // Cells start one after another: index 0 at once, index 3 after 3 * 0.09 = 0.27 s.
        engine::DoScale(cell, 1.0F, kPopInSeconds)
            .SetEase(scaleCurve)
            .SetDelay(static_cast<float>(index) * kPopInDelayPerIndex);
    }
    if (allowNewTag && newTag) {
        ShowNewTag(data);
    }
}

void BreakableObjectCell::ShowLoot(const DestructibleData& data) {
    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    // Without a database the list is empty, and the loop below then hides the icons.
    const std::vector<const ResourceBaseConfig*> loot =
        database != nullptr ? breakable_objects::LootOf(data, *database)
                            : std::vector<const ResourceBaseConfig*>{};
    const engine::Ref<engine::Image>* icons[] = {&resourceIconFirst, &resourceIconSecond,
                                                 &resourceIconThird};
    // Each assigned icon is switched on or off on every call, because a reused cell may still show
    // another entry's drops. With two drops the third icon is hidden; a fourth drop has no icon to
    // go to.
    for (std::size_t i = 0; i < std::size(icons); ++i) {
        engine::Image* image = icons[i]->Get();
        if (image == nullptr) {
            continue;
        }
        const bool shown = i < loot.size();
        image->gameObject()->SetActive(shown);
        if (shown) {
            ShowSprite(image, loot[i]->sprite);
        }
    }
}

void BreakableObjectCell::ShowNewTag(const DestructibleData& data) {
    const int toolLevel = harvestToolUpgrade_ != nullptr ? harvestToolUpgrade_->GetToolLevel() : 0;
    const auto progress =
        saveDataService_ != nullptr ? saveDataService_->LoadData<GameSaveDataV2>() : nullptr;
    // With the tool at level 4 and level 3 last checked, only objects of level 4 get the tag; once
    // 4 is recorded, none do. Without a save record the tag is off.
    const bool unseen = progress != nullptr && progress->lastWeaponLevelInfoChecked < toolLevel;
    newTag->SetActive(unseen && DestructibleLevel(data) == toolLevel);
}

}  // namespace game
