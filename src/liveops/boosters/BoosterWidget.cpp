/*
 * Draws one level of the ladder and passes the purchases of its two buttons on as a single row
 * event. Setup copies the level data, works out from the perk service whether the expedition
 * requirement is met and how many minor perks are bought, and hands the result to the lock, the
 * requirement text and both buttons. Refresh runs the same path again from the cached copy, so a
 * row follows changed progress without being given its data again.
 */
#include "liveops/boosters/BoosterWidget.h"

#include <optional>
#include <string>

#include "config/records/ExpeditionConfigs.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "expeditions/IZonesFacade.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/liveops/IPerkService.h"
#include "liveops/boosters/BoosterButton.h"

namespace game {
namespace {

// Compares the configured name with the enum's text entries, case included; a name that matches
// none gives nullopt, and Setup then shows the raw name.
std::optional<ExpeditionZoneName> ZoneNamed(const std::string& name) {
    for (const auto& [zone, text] : EnumInfo<ExpeditionZoneName>::entries) {
        if (text == name) {
            return zone;
        }
    }
    return std::nullopt;
}

}  // namespace

void BoosterWidget::Describe(engine::Schema<BoosterWidget>& s) {
    using T = BoosterWidget;
    s.Field("leftBoost", &T::leftBoost);
    s.Field("rightBoost", &T::rightBoost);
    s.Field("requiredExpeditionObject", &T::requiredExpeditionObject);
    s.Field("requiredExpeditionText", &T::requiredExpeditionText);
    s.Field("lockTransform", &T::lockTransform);
}

void BoosterWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BoosterWidget::ConstructRow);
}

void BoosterWidget::ConstructRow(IZonesFacade& zonesFacade,
                                 ILocalizationService& localizationService,
                                 IPerkService& perkService) {
    zonesFacade_ = &zonesFacade;
    localizationService_ = &localizationService;
    perkService_ = &perkService;
}

// Either button's purchase is the row's.
void BoosterWidget::OnInit() {
    Widget::OnInit();
    // Cleared first so that a repeated OnInit does not leave two handlers on a button, which would
    // raise the row's event twice for one purchase.
    purchases_.Clear();
    for (BoosterButton* button : {leftBoost.Get(), rightBoost.Get()}) {
        if (button != nullptr) {
            purchases_.Add(button->OnSuccesfulPurchase, [this] { OnPurchase(); });
        }
    }
}

void BoosterWidget::Setup(const BoosterLevelData* data, int index) {
    currentIndex_ = index;
    if (data == nullptr || perkService_ == nullptr) {
        return;
    }
    cachedData_ = *data;
    hasData_ = true;
    const bool met = perkService_->ExpeditionRequirementMet(cachedData_);
    // The text is written just for an unmet requirement; otherwise its old content stays, but the
    // object switched below is inactive then.
    if (engine::Text* text = requiredExpeditionText.Get(); text != nullptr && !met) {
        const std::optional<ExpeditionZoneName> zone = ZoneNamed(cachedData_.zoneName);
        const auto config = zone ? zonesFacade_->GetZoneConfig(*zone) : nullptr;
        const std::string zoneText =
            config != nullptr ? localizationService_->GetLocalizedString(config->DisplayName)
                              : cachedData_.zoneName;
        TextValues level;
        // Levels are stored from zero and shown from one: a stored 4 reads as 5.
        level[0] = std::to_string(cachedData_.level + 1);
        text->SetText(zoneText + "\n" +
                      localizationService_->GetLocalizedString("LEVEL_INDEX", level));
    }
    const int bought = perkService_->GetPurchasedMinorPerk();
    if (engine::GameObject* lock = lockTransform.Get()) {
        // With 3 minor perks bought, row 3 is the next to buy. If its expedition is completed, the
        // lock starts at row 4; if not, row 3 is locked too. Rows 0 to 2 are already bought and
        // stay unlocked either way.
        lock->SetActive((met && index > bought) || (!met && index >= bought));
    }
    if (engine::GameObject* required = requiredExpeditionObject.Get()) {
        required->SetActive(!met);
    }
    if (BoosterButton* left = leftBoost.Get()) {
        left->Setup(*this, cachedData_.leftBoost, index, !met);
    }
    if (BoosterButton* right = rightBoost.Get()) {
        right->Setup(*this, cachedData_.rightBoost, index, !met);
    }
}

// Does nothing until a Setup has stored real data, so an unused row is not drawn from default
// values.
void BoosterWidget::Refresh() {
    if (hasData_) {
        Setup(&cachedData_, currentIndex_);
    }
}

void BoosterWidget::ForceDisplayMinor() {
    if (BoosterButton* left = leftBoost.Get()) {
        left->ForceClick();
    }
}

void BoosterWidget::OnPurchase() {
    OnSuccessfulPurchase.Raise();
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().purchaseSuccessCoins);
    }
}

}  // namespace game
