/*
 * Drives one trinket cell from the trinket service and the configs. Setup reads the rarity,
 * derives icon, frame, click sound and stars from it, and opens the charm slots with none
 * selected. The page mode it receives is kept, so later refreshes of the notification ask about
 * the same kind of upgrade. A tap is handed to the owning EnhancerDialog; the cell does not mark
 * itself as selected. Construct has to run before Setup, because without the services the rarity
 * reads as None and the item is hidden.
 */
#include "items/enhancer/TrinketItemWidget.h"

#include "config/IConfigsService.h"
#include "config/records/TrinketsDatabase.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/utils/EnumInfo.h"
#include "items/enhancer/CharmsSlotsWidget.h"
#include "items/enhancer/EnhancerDialog.h"
#include "items/enhancer/EnhancerViews.h"
#include "items/enhancer/ItemCellFields.h"
#include "items/trinkets/ITrinketsServices.h"
#include "persistence/records/ItemRecords.h"
#include "ui/core/Button.h"

namespace game {

void TrinketItemWidget::Describe(engine::Schema<TrinketItemWidget>& s) {
    DescribeItemCell(s);
    s.Field("trinketType", &TrinketItemWidget::trinketType);
    s.Field("charmSlots", &TrinketItemWidget::charmSlots);
    s.Field("selectedIcon", &TrinketItemWidget::selectedIcon);
    s.Field("notification", &TrinketItemWidget::notification);
    s.Field("itemHolder", &TrinketItemWidget::itemHolder);
    s.Field("stars", &TrinketItemWidget::stars);
    s.Field("trinketWidgetVfx", &TrinketItemWidget::trinketWidgetVfx);
}

void TrinketItemWidget::InjectFrom(engine::IInstantiator& instantiator) {
    ItemWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &TrinketItemWidget::Construct);
}

void TrinketItemWidget::Construct(IConfigsService& configs, ITrinketsServices& trinkets) {
    configs_ = &configs;
    trinkets_ = &trinkets;
}

TrinketsRarity TrinketItemWidget::Rarity() const {
    const TrinketData* data =
        trinkets_ != nullptr ? trinkets_->GetTrinketDataByType(trinketType) : nullptr;
    // A missing service and a trinket without data both read as None, so callers need just one
    // test for an empty slot.
    return data != nullptr ? data->rarity : TrinketsRarity::None;
}

void TrinketItemWidget::Setup(bool isCharmsSelected) {
    isCharmsSelected_ = isCharmsSelected;
    SetupIcon();
    SetupNotification();
    SetStars(TrinketsDatabase::GetStarsCount(Rarity()));
    if (CharmsSlotsWidget* charms = charmSlots.Get()) {
        charms->Open(trinketType);
        charms->Deselect();
    }
}

void TrinketItemWidget::SetupIcon() {
    const TrinketsRarity rarity = Rarity();
    if (rarity == TrinketsRarity::None) {
        if (engine::GameObject* holder = itemHolder.Get()) {
            holder->SetActive(false);
        }
        // This path returns before ItemWidget::Setup, which takes the click handler on the other
        // paths, so the handler is registered here to keep an empty slot selectable.
        RegisterClick([this] { HandleClick(); });
        return;
    }
    if (engine::GameObject* holder = itemHolder.Get()) {
        // Turns the holder on again after an earlier set-up at rarity None had hidden it.
        holder->SetActive(true);
    }
    auto config = configs_ != nullptr ? configs_->GetTrinketConfigByType(trinketType) : nullptr;
    const TrinketRarities* entry = config != nullptr ? config->GetIconByRarity(rarity) : nullptr;
    // A missing config, a rarity without an icon entry and an empty address all end here. The cell
    // loses its pictures but keeps its tap, and the sound is cleared so that one from an earlier
    // set-up is not played.
    if (entry == nullptr || entry->icon.empty()) {
        engine::log::Error("[TrinketItemWidget] No configuration or icon for trinket " +
                           EnumText(trinketType) + "; its slot stays empty");
        ItemWidget::Setup(nullptr, nullptr, "", [this] { HandleClick(); });
        clickSound_.clear();
        return;
    }
    // A non-null entry can only come from a non-null config, which in turn came from configs_, so
    // neither pointer is tested again below. A missing frame, unlike a missing icon, is no error
    // and just passes a null sprite.
    auto database = configs_->TrinketsDatabase();
    const TrinketRarities* frame = database != nullptr ? database->GetRarityFrame(rarity) : nullptr;
    ItemWidget::Setup(SpriteOf(entry->icon), frame != nullptr ? SpriteOf(frame->icon) : nullptr, "",
                      [this] { HandleClick(); });
    const TrinketRarities* sound = config->GetClickSoundByRarity(rarity);
    clickSound_ = sound != nullptr ? sound->clickSoundEvent : "";
}

void TrinketItemWidget::SetupNotification() {
    if (notification.Get() == nullptr || trinkets_ == nullptr) {
        return;
    }
    bool shown = false;
    if (isCharmsSelected_) {
        // One charm that can be upgraded is enough for the dot, so the loop stops at the first.
        for (int k = 0; k < TrinketData::CHARM_SLOTS && !shown; ++k) {
            shown = trinkets_->CharmsUpgrade().CanBeUpgraded(trinketType, k);
        }
    } else {
        shown = trinkets_->TrinketsUpgrade().CanBeUpgraded(trinketType);
    }
    SetShown(notification.Get(), shown);
}

void TrinketItemWidget::SetStars(int count) {
    for (std::size_t k = 0; k < stars.size(); ++k) {
        // Stars past the count are hidden too, so a lower count also takes effect: with three
        // stars and a count of 2, k = 0 and 1 are shown and k = 2 is hidden. The cast keeps the
        // comparison signed, so a negative count hides them all instead of turning into a huge
        // unsigned number.
        SetShown(stars[k].Get(), static_cast<int>(k) < count);
    }
}

void TrinketItemWidget::SelectCharm(int charmIndex) {
    if (CharmsSlotsWidget* charms = charmSlots.Get()) {
        charms->Select(charmIndex);
    }
    SetupNotification();
}

void TrinketItemWidget::SetSelected(bool value) {
    SetShown(selectedIcon.Get(), value);
    if (CharmsSlotsWidget* charms = charmSlots.Get()) {
        // Runs for both values, so no charm stays marked when the trinket selection changes; a
        // SelectCharm for this cell has to come after this call.
        charms->Deselect();
    }
}

void TrinketItemWidget::HandleClick() {
    // The cast gives null for an owner of another kind; the tap then selects nothing but still
    // plays its sound.
    if (auto* dialog = dynamic_cast<EnhancerDialog*>(OwnerDialog())) {
        dialog->SelectTrinket(trinketType);
    }
    if (ISounds* sounds = GetSounds(); sounds != nullptr && !clickSound_.empty()) {
        sounds->Play2D(clickSound_);
    }
}

void TrinketItemWidget::AnimateStars() {
    for (const engine::Ref<engine::Image>& ref : stars) {
        if (engine::Image* star = ref.Get()) {
            engine::Transform& target = *star->transform();
            // Ends the star's earlier tween first, so that two punches never work on the same
            // scale when upgrades follow quickly.
            engine::TweenManager::Current().KillTarget(&target, true);
            engine::DoPunchScale(target, {0.5f, 0.5f, 0.5f}, 0.3f, 1, 1.0f)
                .SetEase(engine::Ease::OutBack)
                .SetUpdate(true);
        }
    }
}

void TrinketItemWidget::PlayParticles() {
    if (engine::ParticleSystem* vfx = trinketWidgetVfx.Get()) {
        vfx->Play();
    }
}

}  // namespace game
