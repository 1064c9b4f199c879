/*
 * Plays the level-up celebration in two stages. Setup stores both levels, opening shows the old
 * one and starts the clip, and the clip's marker arrives through weaponUpgradeEvents to trigger
 * SwitchToNewLevel. That shows the new level and starts the countdown which Process runs down to
 * close the dialog. Setup therefore has to come before opening, and the automatic close depends on
 * the marker being reached.
 */
#include "hub/tool/WeaponUpgradedNotificationDialog.h"

#include "config/records/WeaponConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "hub/tool/BreakableObjectFilter.h"
#include "hub/tool/WeaponUpgradeAnimEvents.h"

namespace game {

void WeaponUpgradedNotificationDialog::Describe(
    engine::Schema<WeaponUpgradedNotificationDialog>& s) {
    s.Field("titleLevel", &WeaponUpgradedNotificationDialog::titleLevel);
    s.Field("oldDamage", &WeaponUpgradedNotificationDialog::oldDamage);
    s.Field("newDamage", &WeaponUpgradedNotificationDialog::newDamage);
    s.Field("weaponUpgradeEvents", &WeaponUpgradedNotificationDialog::weaponUpgradeEvents);
    s.Field("newObjectFilter", &WeaponUpgradedNotificationDialog::newObjectFilter);
    s.Field("upgradeAnimation", &WeaponUpgradedNotificationDialog::upgradeAnimation);
    s.Field("upgradeClip", &WeaponUpgradedNotificationDialog::upgradeClip);
    s.Field("delayBeforeClosing", &WeaponUpgradedNotificationDialog::delayBeforeClosing);
}

void WeaponUpgradedNotificationDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &WeaponUpgradedNotificationDialog::ConstructUpgraded);
}

void WeaponUpgradedNotificationDialog::ConstructUpgraded(ILocalizationService& localizationService,
                                                         IHarvestToolUpgrade& harvestToolUpgrade) {
    localizationService_ = &localizationService;
    harvestToolUpgrade_ = &harvestToolUpgrade;
}

void WeaponUpgradedNotificationDialog::OnInit() {
    Dialog::OnInit();
    if (WeaponUpgradeAnimEvents* events = weaponUpgradeEvents.Get()) {
        upgraded_ = engine::ScopedSubscription(events->OnUpgraded, [this] { SwitchToNewLevel(); });
    }
}

// The subscription captures this, so it is released before the base class is torn down; the
// pending close goes with it.
void WeaponUpgradedNotificationDialog::OnDestruct() {
    upgraded_.Reset();
    closeIn_.reset();
    Dialog::OnDestruct();
}

// Only stores the levels. They are read later, the old one by OpenOver and the new one at the
// marker, so calling this on an open dialog does not redraw it.
void WeaponUpgradedNotificationDialog::Setup(int oldLevel, int newLevel) {
    oldLevel_ = oldLevel;
    newLevel_ = newLevel;
}

// Clears what the last celebration left behind before anything is visible: the list of new
// objects, the countdown and the switched flag.
void WeaponUpgradedNotificationDialog::BeforeOpen() {
    Dialog::BeforeOpen();
    ShowNewObjects(kNoLevel);
    // A new opening drops the close still pending from the last one.
    closeIn_.reset();
    switched_ = false;
}

void WeaponUpgradedNotificationDialog::OpenOver() {
    Dialog::OpenOver();
    ShowLevel(oldLevel_, oldDamage.Get());
    if (engine::AnimationPlayer* animation = upgradeAnimation.Get();
        animation != nullptr && upgradeClip.clip.Get() != nullptr) {
        animation->Play(upgradeClip);
    }
}

// The title is shared by both stages and is overwritten, while the damage goes to the text the
// caller passes, so old and new damage can stand side by side. A level without a config entry
// leaves the damage text unchanged.
void WeaponUpgradedNotificationDialog::ShowLevel(int level, engine::Text* damageText) {
    if (engine::Text* title = titleLevel.Get(); title != nullptr && localizationService_) {
        title->SetText(
            localizationService_->GetLocalizedString("LEVEL_INDEX", {std::to_string(level)}));
    }
    const auto config =
        harvestToolUpgrade_ != nullptr ? harvestToolUpgrade_->GetToolsConfig() : nullptr;
    const WeaponUpgradeConfig* entry =
        config != nullptr ? config->GetUpgradeConfig(level) : nullptr;
    if (damageText != nullptr && entry != nullptr) {
        damageText->SetText(std::to_string(entry->damage));
    }
}

void WeaponUpgradedNotificationDialog::ShowNewObjects(int level) {
    if (BreakableObjectFilter* filter = newObjectFilter.Get()) {
        filter->Setup(level, true);
    }
}

void WeaponUpgradedNotificationDialog::SwitchToNewLevel() {
    // A marker that arrives when the dialog is not active is ignored; it would otherwise start a
    // countdown on a closed dialog.
    if (!IsActive()) {
        return;
    }
    switched_ = true;
    ShowLevel(newLevel_, newDamage.Get());
    ShowNewObjects(newLevel_);
    // Starts the countdown. Until this point closeIn_ is empty and Process closes nothing, however
    // long the clip takes.
    closeIn_ = delayBeforeClosing;
}

void WeaponUpgradedNotificationDialog::Process(float deltaTime) {
    Dialog::Process(deltaTime);
    if (!closeIn_) {
        return;
    }
    *closeIn_ -= deltaTime;
    if (*closeIn_ <= 0.0F) {
        // Emptied before Close, so the following frames do not ask to close again.
        closeIn_.reset();
        Close();
    }
}

}  // namespace game
