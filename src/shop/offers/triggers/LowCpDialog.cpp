/*
 * Shows the player's combat power beside the required one and offers a way to the shop. Injection
 * stores the services and wires the buttons, Setup fills in the two numbers, and a tap on the
 * offers button picks the shop page from the saved purchases before closing the dialog. The start
 * of a scene change drops all of these subscriptions.
 */
#include "shop/offers/triggers/LowCpDialog.h"

#include <algorithm>
#include <memory>
#include <string>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "expeditions/bosses/BossRequirements.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/ui/ShopDialog.h"
#include "ui/core/Button.h"

namespace game {
namespace {

// A text that is not set in the template is skipped, so a partial layout still works.
void SetText(const engine::Ref<engine::Text>& text, int value) {
    if (engine::Text* target = text.Get()) {
        target->SetText(std::to_string(value));
    }
}

}  // namespace

void LowCpDialog::Describe(engine::Schema<LowCpDialog>& s) {
    // closeButton is inherited, so its address has the base class's member-pointer type; the cast
    // turns it into a LowCpDialog member, as the schema's other fields are.
    s.Field("closeButton",
            static_cast<engine::Ref<Button> LowCpDialog::*>(&LowCpDialog::closeButton));
    s.Field("extraCloseButton", &LowCpDialog::extraCloseButton);
    s.Field("yourCpText", &LowCpDialog::yourCpText);
    s.Field("requiredCpText", &LowCpDialog::requiredCpText);
    s.Field("seeOffersButton", &LowCpDialog::seeOffersButton);
}

void LowCpDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LowCpDialog::ConstructLowCp);
}

void LowCpDialog::ConstructLowCp(ISaveDataService& saveDataService, IConfigsService& configsService,
                                 ISceneService& sceneService) {
    saves_ = &saveDataService;
    configs_ = &configsService;
    // Both buttons are optional; one missing from the template simply gets no handler.
    if (Button* button = seeOffersButton.Get()) {
        seeOffers_ = engine::ScopedSubscription(button->OnClick, [this] { SeeOffers(); });
    }
    if (Button* button = extraCloseButton.Get()) {
        extraClose_ = engine::ScopedSubscription(button->OnClick, [this] { Close(); });
    }
    // Once a scene change starts, taps on these two buttons no longer reach the dialog.
    sceneChange_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(),
                                              [this] { ReleaseButtons(); });
}

void LowCpDialog::Setup(int currentCp, int requiredCp) {
    SetText(yourCpText, currentCp);
    SetText(requiredCpText, requiredCp);
}

void LowCpDialog::SeeOffers() {
    IUIManager* ui = GetUIManager();
    ShopDialog* shop = ui != nullptr ? ui->GetDialog<ShopDialog>() : nullptr;
    if (shop == nullptr) {
        engine::log::Error("LowCpDialog: no shop dialog to show the offers");
    } else {
        const auto record = saves_->LoadData<ShopSaveData>();
        // Stays null both when there is no shop save and when the save has no entry for the scrap
        // pack, so OpensWeeklyOffers sees either case as no purchase record.
        const ShopPurchaseInfo* scrap = nullptr;
        if (record != nullptr) {
            const auto found =
                std::find_if(record->purchases.begin(), record->purchases.end(),
                             [](const ShopPurchaseInfo& entry) {
                                 return entry.guid == boss_requirements::kWeeklyScrapProduct;
                             });
            // Points into the record's own list, so it must not be used after record leaves this
            // block.
            scrap = found != record->purchases.end() ? &*found : nullptr;
        }
        // The purchase entry is weighed against the configured weekly count: true leads to the
        // weekly offers, false to the shop's default opening.
        if (boss_requirements::OpensWeeklyOffers(
                scrap, configs_->RemoteGameConfig().shopBalance.weeklyPurchaseCount)) {
            shop->OpenTo(ShopGroupType::WeeklyOffers);
        } else {
            shop->Open();
        }
    }
    // Runs on every path, so the dialog closes even when no shop dialog was found.
    Close();
}

void LowCpDialog::ReleaseButtons() {
    seeOffers_.Reset();
    extraClose_.Reset();
    sceneChange_.Reset();
}

}  // namespace game
