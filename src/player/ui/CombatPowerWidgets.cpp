/*
 * Shows combat power in two ways: a button with the total, and a notice played when the value
 * changes. The button reads its total when UpdateView is called, and works out its flashing from
 * the perks and the saved progress on waking and after a tap. The notice subscribes to the
 * player's equipment in Start, so the gameplay facade has to be injected by then. Each change then
 * runs Show, which sets the colours, numbers and sound before it fades the notice in and out.
 */
#include "player/ui/CombatPowerWidgets.h"

#include <memory>

#include "engine/di/Instantiator.h"
#include "engine/render/Material.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/liveops/IPerkService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "persistence/records/GameSaveDataV2.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "ui/hud/AnimatedValueText.h"

namespace game {

namespace {

const engine::Color kRaised(0.0F, 1.0F, 0.0F, 1.0F);
const engine::Color kLowered(1.0F, 0.0F, 0.0F, 1.0F);
const engine::Color kRaisedArrow(1.0F, 1.0F, 1.0F, 1.0F);

}  // namespace

void CPWidget::Describe(engine::Schema<CPWidget>& s) {
    s.Base<Button>();
    s.Field("cpText", &CPWidget::cpText);
    s.Field("icon", &CPWidget::icon);
    s.Field("background", &CPWidget::background);
}

void CPWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CPWidget::Construct);
}

void CPWidget::Construct(ISaveDataService& saveData, IPerkService& perkService,
                         IPlayerCalculatorFacade& playerCalculatorFacade) {
    saveData_ = &saveData;
    perkService_ = &perkService;
    calculator_ = &playerCalculatorFacade;
}

// The icon and the background share one copy of the icon's material, the flash's switch.
void CPWidget::Awake() {
    Button::Awake();
    engine::Image* image = icon.Get();
    if (image != nullptr && image->GetMaterial() != nullptr) {
        // A copy keeps the switch from reaching other users of the original material. Since both
        // images hold this same copy, one write in HandleFlashing changes both.
        auto flash = std::make_shared<engine::Material>(*image->GetMaterial());
        image->SetMaterial(flash);
        if (engine::Image* back = background.Get()) {
            back->SetMaterial(flash);
        }
    }
    // Comes after the copy is in place, so that the switch is written to the copy and not to the
    // original.
    HandleFlashing();
}

void CPWidget::UpdateView() {
    if (engine::Text* text = cpText.Get(); text != nullptr && calculator_ != nullptr) {
        text->SetText(std::to_string(calculator_->GetTotalCombatPower()));
    }
}

// Until a minor perk is bought this returns early, leaving the flag and the material as they are.
void CPWidget::HandleFlashing() {
    if (saveData_ == nullptr || perkService_ == nullptr ||
        perkService_->GetPurchasedMinorPerk() <= 0) {
        return;
    }
    const auto progress = saveData_->LoadData<GameSaveDataV2>();
    // A missing progress record counts as not tapped yet.
    flashing_ = progress == nullptr || !progress->firstBoostPurchased;
    engine::Image* image = icon.Get();
    const auto& material = image != nullptr ? image->GetMaterial() : nullptr;
    // A material without the flash switch (no flash shader) is left as it is.
    if (material != nullptr && material->HasProperty(kFlashProperty)) {
        material->SetFloat(kFlashProperty, flashing_ ? 1.0F : 0.0F);
    }
}

void CPWidget::ClickPerformed() {
    Button::ClickPerformed();
    if (saveData_ == nullptr) {
        return;
    }
    if (const auto progress = saveData_->LoadData<GameSaveDataV2>()) {
        // The mark is saved before HandleFlashing runs, because that loads the record again and
        // must find it set to turn the flash off.
        progress->firstBoostPurchased = true;
        saveData_->SaveData(progress);
    }
    HandleFlashing();
}

void CPNotificationWidget::Describe(engine::Schema<CPNotificationWidget>& s) {
    s.Field("amountText", &CPNotificationWidget::amountText);
    s.Field("arrowImage", &CPNotificationWidget::arrowImage);
    s.Field("cpUpdateSoundUp", &CPNotificationWidget::cpUpdateSoundUp);
    s.Field("cpUpdateSoundDown", &CPNotificationWidget::cpUpdateSoundDown);
}

void CPNotificationWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CPNotificationWidget::Construct);
}

void CPNotificationWidget::Construct(IPlayerGameplayFacade& playerGameplayFacade) {
    gameplay_ = &playerGameplayFacade;
}

void CPNotificationWidget::Start() {
    // Any link may be missing: the facade, the player, a player of this class, or its equipment.
    // Nothing is subscribed then, and this class does not try again later.
    auto* player =
        gameplay_ != nullptr ? dynamic_cast<PlayerBehaviour*>(gameplay_->GetPlayer()) : nullptr;
    PlayerEquipment* equipment = player != nullptr ? player->GetPlugin<PlayerEquipment>() : nullptr;
    if (equipment != nullptr) {
        combatPowerChanged_ = engine::ScopedSubscription(
            equipment->OnCombatPowerChanged, [this](int old, int total) { Show(old, total); });
    }
}

void CPNotificationWidget::Show(int oldCPValue, int totalCPValue) {
    // An unchanged value shows as a fall.
    const bool raised = oldCPValue < totalCPValue;
    const engine::Color color = raised ? kRaised : kLowered;
    if (engine::Image* arrow = arrowImage.Get()) {
        arrow->SetColor(raised ? kRaisedArrow : kLowered);
        // A height of -1 mirrors the arrow so that it points the other way. Both cases set the
        // scale, since an earlier fall may have left it turned.
        arrow->transform()->SetLocalScale(raised ? engine::Vector3(1.0F, 1.0F, 1.0F)
                                                 : engine::Vector3(1.0F, -1.0F, 1.0F));
    }
    if (AnimatedValueText* amount = amountText.Get()) {
        // The old value is put in place first as the start of the count: a change from 1200 to
        // 1350 starts at 1200 and runs up in green.
        amount->SetValue(oldCPValue, color, true);
        amount->SetValue(totalCPValue, color);
    }
    // Nothing here switches the object off again; after the fade it stays active with an alpha of
    // 0.
    gameObject()->SetActive(true);
    const std::string& sound = raised ? cpUpdateSoundUp : cpUpdateSoundDown;
    if (ISounds* sounds = GetSounds(); sounds != nullptr && !sound.empty()) {
        sounds->Play2D(sound);
    }
    engine::CanvasGroup* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (group == nullptr) {
        return;
    }
    // A change may arrive while the last notice is still playing, and its pending fade-out would
    // hide the new one. The alpha is reset after the kill, so whatever the old tweens leave behind
    // is overwritten.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(group), true);
    group->SetAlpha(0.0F);
    // Both fades are queued at once and kept apart by the delay: the first ends at 0.15 s, the
    // second runs from 1.6 s to 1.9 s, so the notice is fully visible for about 1.45 s.
    engine::DoFade(*group, 1.0F, kFadeInSeconds).SetUpdate(true);
    engine::DoFade(*group, 0.0F, kFadeOutSeconds).SetDelay(kFadeOutDelay).SetUpdate(true);
}

}  // namespace game
