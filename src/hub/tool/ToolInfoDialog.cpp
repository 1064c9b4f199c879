/*
 * Fills the tool page each time it is about to open and runs its opening animation and close
 * button fade. BeforeOpen reads the tool's level and configuration, sets the texts and image, and
 * passes the level to PopulateDestructibles, which rebuilds the object cells from a pool. That
 * rebuild is skipped once a level is settled, which takes both a member and the saved progress
 * record. SetCloseButtonActive works apart from this flow and may be called in the middle of a
 * fade.
 */
#include "hub/tool/ToolInfoDialog.h"

#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/records/WeaponConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "hub/tool/BreakableObjectCell.h"
#include "hub/tool/BreakableObjects.h"
#include "persistence/records/GameSaveDataV2.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "world/services/IWorldObjectsService.h"

namespace game {

void ToolInfoDialog::Describe(engine::Schema<ToolInfoDialog>& s) {
    // closeButton is inherited, so its address has the base class's member pointer type; the cast
    // turns it into a member of ToolInfoDialog for the schema.
    s.Field("closeButton",
            static_cast<engine::Ref<Button> ToolInfoDialog::*>(&ToolInfoDialog::closeButton));
    s.Field("closeButtonSecondary", &ToolInfoDialog::closeButtonSecondary);
    s.Field("animationPlayer", &ToolInfoDialog::animationPlayer);
    s.Field("openAnimation", &ToolInfoDialog::openAnimation);
    s.Field("levelText", &ToolInfoDialog::levelText);
    s.Field("damageText", &ToolInfoDialog::damageText);
    s.Field("weaponImage", &ToolInfoDialog::weaponImage);
    s.Field("tutorialClickTransform", &ToolInfoDialog::tutorialClickTransform);
    s.Field("dimImage", &ToolInfoDialog::dimImage);
    s.Field("backgroundImage", &ToolInfoDialog::backgroundImage);
    s.Field("tutorialText", &ToolInfoDialog::tutorialText);
    s.Field("closeButtonImage", &ToolInfoDialog::closeButtonImage);
    s.Field("destructiblePool", &ToolInfoDialog::destructiblePool);
}

void ToolInfoDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ToolInfoDialog::ConstructToolInfo);
}

void ToolInfoDialog::ConstructToolInfo(ISaveDataService& saveDataService,
                                       IWorldObjectsService& worldObjectsService,
                                       ILocalizationService& localizationService,
                                       MapTypeProvider& mapTypeProvider,
                                       IHarvestToolUpgrade& harvestToolUpgrade) {
    saveDataService_ = &saveDataService;
    worldObjectsService_ = &worldObjectsService;
    localizationService_ = &localizationService;
    mapTypeProvider_ = &mapTypeProvider;
    harvestToolUpgrade_ = &harvestToolUpgrade;
}

void ToolInfoDialog::OnInit() {
    Dialog::OnInit();
    if (Button* button = closeButtonSecondary.Get()) {
        secondaryClose_ = engine::ScopedSubscription(button->OnClick, [this] {
            // A click that arrives while the dialog is inactive or disabled must not close it.
            if (IsActiveAndEnabled()) {
                Close();
            }
        });
    }
}

void ToolInfoDialog::OnDestruct() {
    // The handler captures this, so it is released before the base tears the dialog down.
    secondaryClose_.Reset();
    Dialog::OnDestruct();
}

void ToolInfoDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    // Still null if ConstructToolInfo has not run; the page then opens with its content unchanged.
    if (harvestToolUpgrade_ == nullptr) {
        return;
    }
    const int level = harvestToolUpgrade_->GetToolLevel();
    const auto config = harvestToolUpgrade_->GetToolsConfig();
    const WeaponUpgradeConfig* current =
        config != nullptr ? config->GetUpgradeConfig(level) : nullptr;
    // With no entry for this level, the image and damage keep their earlier values, while the
    // level text below is still updated.
    if (current != nullptr) {
        ShowSprite(weaponImage.Get(), current->weaponSprite);
        if (engine::Text* text = damageText.Get()) {
            text->SetText(std::to_string(current->damage));
        }
    }
    if (engine::Text* text = levelText.Get()) {
        text->SetText(localizationService_->GetLocalizedString("LEVEL") + " " +
                      std::to_string(level));
    }
    PopulateDestructibles(level);
}

// A new level is filled in twice before it is skipped. Say the record holds 4 and the tool is at
// 5: the first opening fills the cells and writes 5 to the record. The second finds 5 there, sets
// lastCheckedLevel_ to 5 and fills them again. The third returns at once.
void ToolInfoDialog::PopulateDestructibles(int level) {
    if (level == lastCheckedLevel_) {
        return;
    }
    const auto progress = saveDataService_->LoadData<GameSaveDataV2>();
    // Returns before lastCheckedLevel_ changes, so the next opening tries again.
    if (progress == nullptr) {
        return;
    }
    if (progress->lastWeaponLevelInfoChecked >= level) {
        lastCheckedLevel_ = level;
    }
    GameObjectPool* pool = destructiblePool.Get();
    if (pool != nullptr) {
        // The cells of the last fill go back first; otherwise old entries would stay among the new
        // ones.
        pool->DisableAll(true);
        const std::vector<const DestructibleData*> entries =
            worldObjectsService_->GetLocationDestructibles(mapTypeProvider_->MapType(), level);
        int index = 0;
        // Entries that share an icon give one cell. The index advances only when the pool hands
        // out a cell, so the numbering has no gaps.
        for (const DestructibleData* entry : breakable_objects::DistinctByIcon(entries)) {
            if (auto* cell = pool->Take<BreakableObjectCell>()) {
                cell->Setup(*entry, true, index++, false);
            }
        }
    }
    // Written with the record's next save.
    progress->lastWeaponLevelInfoChecked = level;
}

void ToolInfoDialog::OpenOver() {
    Dialog::OpenOver();
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (player != nullptr && openAnimation.clip.Get() != nullptr) {
        // Unscaled time lets the animation play even while the game's time scale is zero; it is
        // set before Play so that it holds from the first frame.
        player->updateMode = engine::AnimationUpdateMode::Unscaled;
        player->Play(openAnimation);
    }
}

void ToolInfoDialog::SetCloseButtonActive(bool active) {
    engine::Image* image = closeButtonImage.Get();
    if (image == nullptr) {
        return;
    }
    // Must come before either branch: a fade left running would raise the alpha of a button just
    // hidden, and its completion would make it clickable again.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(image));
    if (!active) {
        // Hiding is immediate and changes the alpha alone, so the tint survives for the next fade.
        engine::Color color = image->GetColor();
        color.a = 0.0F;
        image->SetColor(color);
        image->raycastTarget = false;
        return;
    }
    // Starts from the current alpha. A button hidden before takes no clicks until the fade
    // completes.
    engine::DoFade(*image, 1.0F, kCloseButtonFadeSeconds)
        .SetEase(engine::Ease::InSine)
        .SetTarget(*image)
        .OnComplete([image = engine::Ref<engine::Image>(image)] {
            // The image may be destroyed before the fade ends, so the callback holds a handle and
            // checks it.
            if (engine::Image* shown = image.Get()) {
                shown->raycastTarget = true;
            }
        });
}

}  // namespace game
