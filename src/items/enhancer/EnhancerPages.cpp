/*
 * Carries out what the dialog asks of each tab by driving the slot rows, upgrade panels and
 * animations of the layout; a missing widget is skipped. The dialog holds the selected trinket,
 * and CharmPage holds the charm slot. A charm picked on the trinket page crosses to the charm page
 * through the dialog. A charm picked on the charm page also tells the dialog its trinket, and that
 * call comes back to the page's SelectTrinket.
 */
#include "items/enhancer/EnhancerPages.h"

#include "config/IConfigsService.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/core/Log.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "items/enhancer/CharmsSlotsWidget.h"
#include "items/enhancer/EnhancerDialog.h"
#include "items/enhancer/TrinketItemWidget.h"
#include "items/enhancer/TrinketUpgradeKinds.h"
#include "items/enhancer/TrinketsAnimations.h"
#include "items/enhancer/TrinketsSlotsWidget.h"
#include "persistence/records/ItemRecords.h"

namespace game {

void EnhancementPage::Describe(engine::Schema<EnhancementPage>& s) {
    s.Base<TrinketBasePage>();
    s.Field("slotsWidget", &EnhancementPage::slotsWidget);
    s.Field("upgradeWidget", &EnhancementPage::upgradeWidget);
    s.Field("animations", &EnhancementPage::animations);
    s.Field("enhanceSound", &EnhancementPage::enhanceSound);
}

EnhancerDialog* EnhancementPage::Dialog() {
    return dynamic_cast<EnhancerDialog*>(OwnerDialog());
}

void EnhancementPage::Open() {
    gameObject()->SetActive(true);
    EnhancerDialog* dialog = Dialog();
    // The trinket comes from the dialog, so a choice made on the charm page shows here too;
    // Compass is the fallback without a dialog.
    SelectTrinket(dialog != nullptr ? dialog->SelectedTrinket() : TrinketType::Compass);
    if (TrinketsSlotsWidget* slots = slotsWidget.Get()) {
        slots->Setup();
    }
    if (dialog != nullptr) {
        dialog->ShowGuideButton();
    }
}

void EnhancementPage::SelectTrinket(TrinketType type) {
    if (EnhancementUpgradeWidget* upgrade = upgradeWidget.Get()) {
        upgrade->Setup(type);
    }
    if (TrinketsSlotsWidget* slots = slotsWidget.Get()) {
        slots->SelectTrinket(type);
    }
}

void EnhancementPage::SelectCharm(TrinketType type, int charmIndex) {
    EnhancerDialog* dialog = Dialog();
    if (dialog == nullptr) {
        return;
    }
    // The order matters. The trinket is stored first because the charm page reads it while
    // opening. The dialog's SelectCharm comes after the switch because it goes to the current
    // page: before the switch that would be this page again, without end.
    dialog->SelectTrinket(type);
    dialog->OpenCharmsPage();
    if (TrinketsSlotsWidget* slots = slotsWidget.Get()) {
        slots->SelectCharm(type, charmIndex);
    }
    dialog->SelectCharm(type, charmIndex);
}

void EnhancementPage::OnUpgrade(TrinketType type, const ITrinketUpgradeResult& result) {
    const auto* upgrade = dynamic_cast<const TrinketUpgradeResult*>(&result);
    TrinketsSlotsWidget* slots = slotsWidget.Get();
    // A result of another type skips the animation, but the redraw and the sound still follow.
    if (TrinketsAnimations* played = animations.Get(); played != nullptr && upgrade != nullptr) {
        played->OnUpgrade(slots != nullptr ? slots->GetItemWidgetByType(type) : nullptr, type,
                          upgrade->rarity);
    }
    if (slots != nullptr) {
        slots->Setup();
    }
    SelectTrinket(type);
    if (ISounds* sounds = GetSounds(); sounds != nullptr && !enhanceSound.empty()) {
        sounds->Play2D(enhanceSound);
    }
}

void EnhancementPage::Close() {
    if (EnhancementUpgradeWidget* upgrade = upgradeWidget.Get()) {
        upgrade->Close();
    }
    if (TrinketsSlotsWidget* slots = slotsWidget.Get()) {
        slots->Close();
    }
    gameObject()->SetActive(false);
}

void CharmPage::Describe(engine::Schema<CharmPage>& s) {
    s.Base<TrinketBasePage>();
    s.Field("trinketSlots", &CharmPage::trinketSlots);
    s.Field("charmSlots", &CharmPage::charmSlots);
    s.Field("upgradeWidget", &CharmPage::upgradeWidget);
    s.Field("animations", &CharmPage::animations);
    s.Field("animationPlayer", &CharmPage::animationPlayer);
    s.Field("openAnimation", &CharmPage::openAnimation);
}

void CharmPage::InjectFrom(engine::IInstantiator& instantiator) {
    TrinketBasePage::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CharmPage::Construct);
}

void CharmPage::Construct(IConfigsService& configs) {
    configs_ = &configs;
}

EnhancerDialog* CharmPage::Dialog() {
    return dynamic_cast<EnhancerDialog*>(OwnerDialog());
}

TrinketType CharmPage::Selected() {
    EnhancerDialog* dialog = Dialog();
    return dialog != nullptr ? dialog->SelectedTrinket() : TrinketType::Compass;
}

void CharmPage::SetupUpgrade(TrinketType type) {
    if (CharmUpgradeWidget* upgrade = upgradeWidget.Get()) {
        upgrade->Setup(type, charmIndex_);
    }
}

// Also runs as a refresh on a page already open, through the dialog's UpdateView, and then plays
// the opening clip again.
void CharmPage::Open() {
    gameObject()->SetActive(true);
    const TrinketType type = Selected();
    if (CharmsSlotsWidget* charms = charmSlots.Get()) {
        // The charm row opens with its own stored index, which has to match charmIndex_: both
        // start at 0, and SelectCharm sets both.
        charms->Open(type);
    }
    SetupUpgrade(type);
    if (TrinketsSlotsWidget* slots = trinketSlots.Get()) {
        slots->Expand();
        slots->SelectCharm(type, charmIndex_);
    }
    if (EnhancerDialog* dialog = Dialog()) {
        dialog->HideGuideButton();
    }
    const engine::AnimationClip* clip = openAnimation.Get();
    if (engine::LegacyAnimation* player = animationPlayer.Get(); player && clip) {
        player->Play(clip->name);
    }
}

// The slot is kept across trinkets: with index 2 chosen, the next trinket shows its own charm 2 in
// the rows and in the upgrade panel.
void CharmPage::SelectTrinket(TrinketType type) {
    if (CharmsSlotsWidget* charms = charmSlots.Get()) {
        charms->Open(type);
    }
    if (TrinketsSlotsWidget* slots = trinketSlots.Get()) {
        slots->SelectTrinket(type);
        slots->SelectCharm(type, charmIndex_);
    }
    SetupUpgrade(type);
}

void CharmPage::SelectCharm(TrinketType type, int charmIndex) {
    if (charmIndex < 0 || charmIndex >= TrinketData::CHARM_SLOTS) {
        engine::log::Error("[CharmPage] Charm index " + std::to_string(charmIndex) +
                           " is outside 0 to 2; the selection stays");
        return;
    }
    // Stored before the dialog is told, because the dialog calls back this page's SelectTrinket,
    // which reads charmIndex_. Going from slot 0 to 2, that call still opens the charm row at 0,
    // and the Setup below moves it to 2.
    charmIndex_ = charmIndex;
    if (EnhancerDialog* dialog = Dialog()) {
        dialog->SelectTrinket(type);
    }
    if (CharmsSlotsWidget* charms = charmSlots.Get()) {
        charms->Setup(type, charmIndex);
    }
    if (TrinketsSlotsWidget* slots = trinketSlots.Get()) {
        slots->SelectCharm(type, charmIndex);
    }
    SetupUpgrade(Selected());
}

// The rows and the panel are refreshed before the animation starts. The animation is picked by
// charmIndex_, so the upgraded charm is taken to be the selected one.
void CharmPage::OnUpgrade(TrinketType type, const ITrinketUpgradeResult& result) {
    if (TrinketsSlotsWidget* slots = trinketSlots.Get()) {
        slots->UpdateView();
    }
    SelectTrinket(type);
    const auto* upgrade = dynamic_cast<const CharmUpgradeResult*>(&result);
    const auto index = static_cast<std::size_t>(charmIndex_);
    if (upgrade == nullptr || index >= animations.size() || animations[index].Get() == nullptr) {
        return;
    }
    auto config = configs_ != nullptr ? configs_->GetTrinketConfigByType(type) : nullptr;
    // Stays null when the configuration is absent or lists too few charms; the animation is still
    // called, with the new level.
    const CharmConfig* charm =
        config != nullptr && index < config->charms.size() ? &config->charms[index] : nullptr;
    animations[index].Get()->OnUpgrade(charm, upgrade->level);
}

void CharmPage::Close() {
    if (CharmUpgradeWidget* upgrade = upgradeWidget.Get()) {
        upgrade->Close();
    }
    if (CharmsSlotsWidget* charms = charmSlots.Get()) {
        charms->Close();
    }
    // Undoes the Expand made in Open; the row is collapsed here, whereas the trinket page closes
    // its own.
    if (TrinketsSlotsWidget* slots = trinketSlots.Get()) {
        slots->Collapse();
    }
    gameObject()->SetActive(false);
}

}  // namespace game
