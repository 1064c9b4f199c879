/*
 * Shows the piggy banks as scrollable cards and the opened bank's progress or rewards, with its
 * buy button. Setup rebuilds the cards from the pool and gives the scroll view its starting index;
 * the view's OnIndexChanged then leads to OpenPiggyBank, which stores the bank and updates the
 * widgets. Both are coroutines with their own cancellation source, setup_ and opening_, and
 * starting either cancels its previous run. A piggy bank purchase starts Setup again, while a
 * bonus that runs out reopens only the current bank.
 */
#include "shop/offers/dialogs/piggy/PiggyBankOfferDialog.h"

#include <memory>
#include <string>
#include <utility>

#include "assets/pools/IUiPool.h"
#include "config/records/StoreProductConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "nests/ui/PiggyBankWidget.h"
#include "nests/ui/ZombieNestsPiggyBankSnapScrollView.h"
#include "shop/offers/dialogs/piggy/PiggyBankIconsWidget.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferProgressbarWidget.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferPurchaseButton.h"
#include "shop/offers/dialogs/piggy/PiggyBankOfferRewardsWidget.h"
#include "shop/offers/ui/OfferStickerWidget.h"
#include "shop/store/StoreExtensions.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

template <typename T>
void ShowComponent(const engine::Ref<T>& component, bool shown) {
    if (T* target = component.Get()) {
        target->gameObject()->SetActive(shown);
    }
}

// A fresh source for the next routine, the one before it cancelled.
engine::CancellationToken Restart(engine::CancellationTokenSource& source) {
    // Cancelled before the replacement, as afterwards the old source can no longer be reached from
    // here.
    source.Cancel();
    source = engine::CancellationTokenSource();
    return source.Token();
}

}  // namespace

void PiggyBankOfferDialog::Describe(engine::Schema<PiggyBankOfferDialog>& s) {
    s.Base<OfferDialog>();
    s.Field("rewardsWidget", &PiggyBankOfferDialog::rewardsWidget);
    s.Field("progressbarWidget", &PiggyBankOfferDialog::progressbarWidget);
    s.Field("piggyBankIconsWidget", &PiggyBankOfferDialog::piggyBankIconsWidget);
    s.Field("snapScrollView", &PiggyBankOfferDialog::snapScrollView);
    s.Field("purchaseButton", &PiggyBankOfferDialog::purchaseButton);
    s.Field("stickerWidget", &PiggyBankOfferDialog::stickerWidget);
    s.Field("animationPlayer", &PiggyBankOfferDialog::animationPlayer);
    s.Field("openClip", &PiggyBankOfferDialog::openClip);
    s.Field("switchPageClip", &PiggyBankOfferDialog::switchPageClip);
    s.Field("descriptionPanel", &PiggyBankOfferDialog::descriptionPanel);
}

void PiggyBankOfferDialog::InjectFrom(engine::IInstantiator& instantiator) {
    OfferDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PiggyBankOfferDialog::ConstructPiggy);
}

void PiggyBankOfferDialog::ConstructPiggy(IUiPool& uiPool, IStoreFacade& storeFacade,
                                          IZombieNestsCoreFacade& core) {
    uiPool_ = &uiPool;
    storeFacade_ = &storeFacade;
    core_ = &core;
}

void PiggyBankOfferDialog::OnEnable() {
    if (storeFacade_ != nullptr) {
        purchased_ = engine::ScopedSubscription(
            storeFacade_->Purchaser().OnPurchased(),
            [this](StoreProductTypeId product) { HandleProductPurchased(product); });
    }
    if (ZombieNestsPiggyBankSnapScrollView* scroll = snapScrollView.Get()) {
        indexChanged_ = engine::ScopedSubscription(
            scroll->OnIndexChanged, [this](int index) { HandlePiggyBankIndexChanged(index); });
    }
    // Starts after the subscriptions, so that an index change raised while the scroll view is
    // being set up is heard.
    StartSetup();
    PlayClip(openClip);
}

void PiggyBankOfferDialog::OnDisable() {
    // Stops both event handlers and both routines. The cards stay in the list, and the next Setup
    // returns them to the pool before taking new ones.
    purchased_.Reset();
    indexChanged_.Reset();
    setup_.Cancel();
    opening_.Cancel();
}

void PiggyBankOfferDialog::Update() {
    // The flag is set only while the opened bank has bonus time left, so on other frames the
    // service is not asked. A bank number below 1 counts as no bank opened.
    if (!isLimitedOfferStarted_ || core_ == nullptr || piggyBank_.number < 1) {
        return;
    }
    IZombieNestsPiggyBankService& banks = core_->PiggyBank();
    if (banks.IsLimitedOfferStarted(piggyBank_.number) &&
        banks.GetLimitedOfferTimeLeft(piggyBank_.number) <= engine::TimeSpan{}) {
        // Cleared before reopening. OpenPiggyBank sets it again only for time above zero, so a
        // bonus that has reached zero reopens the bank once.
        isLimitedOfferStarted_ = false;
        StartOpening(piggyBankIndex_);
    }
}

void PiggyBankOfferDialog::StartSetup() {
    // An opening still running could reach for cards that Setup is about to return, so it is
    // cancelled first.
    opening_.Cancel();
    Setup(Restart(setup_)).Forget();
}

void PiggyBankOfferDialog::ReturnCards() {
    for (const engine::Ref<PiggyBankWidget>& card : piggyBankWidgets_) {
        // A card that no longer exists gives null here and is skipped, but its reference is still
        // cleared below.
        if (PiggyBankWidget* live = card.Get(); live != nullptr && uiPool_ != nullptr) {
            uiPool_->PutComponent(live);
        }
    }
    piggyBankWidgets_.clear();
    if (ZombieNestsPiggyBankSnapScrollView* scroll = snapScrollView.Get()) {
        scroll->Cleanup();
    }
}

engine::Task<void> PiggyBankOfferDialog::Setup(engine::CancellationToken token) {
    ReturnCards();
    if (core_ == nullptr || uiPool_ == nullptr) {
        co_return;
    }
    // The dialog may be destroyed while a card is loading, so the watch is taken before the first
    // await.
    const engine::LifetimeWatch alive = Watch();
    // A copy: the live list may change while cards load.
    const std::vector<ZombieNestsPiggyBankData> banks = core_->PiggyBank().GetPiggyBanks();
    for (const ZombieNestsPiggyBankData& bank : banks) {
        PiggyBankWidget* card = co_await uiPool_->TakePiggyBankWidget();
        // Tested before the cancellation, because that branch reads uiPool_, which must not be
        // touched once the dialog is gone.
        if (alive.Expired()) {
            co_return;
        }
        if (token.IsCancellationRequested()) {
            // This card is not yet in piggyBankWidgets_, so ReturnCards would never find it. It
            // has to go back to the pool here.
            if (card != nullptr) {
                uiPool_->PutComponent(card);
            }
            co_return;
        }
        if (card == nullptr) {
            engine::log::Error("[PiggyBankOfferDialog] No piggy bank card for bank " +
                               std::to_string(bank.number));
            continue;
        }
        card->Setup(bank);
        if (ZombieNestsPiggyBankSnapScrollView* scroll = snapScrollView.Get()) {
            scroll->Add(*card);
        }
        piggyBankWidgets_.emplace_back(card);
    }
    // With one bank or none there is nothing to scroll between, so the view is hidden, though it
    // is still set up below.
    ShowComponent(snapScrollView, banks.size() > 1);
    if (ZombieNestsPiggyBankSnapScrollView* scroll = snapScrollView.Get()) {
        scroll->Setup(core_->PiggyBank().GetLastNotFilledPiggyBankIndex()).Forget();
    }
    if (PiggyBankIconsWidget* icons = piggyBankIconsWidget.Get()) {
        // Puts the pig back to thin, so a full bank checked after this plays the change to the
        // full pig.
        icons->SetupSkinnyPig();
    }
}

void PiggyBankOfferDialog::HandleProductPurchased(StoreProductTypeId product) {
    // By now the grant has paid the bank and removed it.
    if (StoreExtensions::IsPiggyBank(product)) {
        StartSetup();
    }
}

void PiggyBankOfferDialog::HandlePiggyBankIndexChanged(int index) {
    StartOpening(index);
    PlayClip(switchPageClip);
}

// Scrolling quickly can ask for several banks in a row. Restart cancels the earlier opening, so
// its token no longer stands for the current one.
void PiggyBankOfferDialog::StartOpening(int index) {
    OpenPiggyBank(index, Restart(opening_)).Forget();
}

void PiggyBankOfferDialog::SelectCard(int index, bool selected) {
    // An index without a card is ignored, for example while the cards are still loading.
    if (index < 0 || index >= static_cast<int>(piggyBankWidgets_.size())) {
        return;
    }
    if (PiggyBankWidget* card = piggyBankWidgets_[static_cast<std::size_t>(index)].Get();
        card != nullptr && selected) {
        card->EnableNewLabel(false);
    }
}

engine::Task<void> PiggyBankOfferDialog::OpenPiggyBank(int index, engine::CancellationToken token) {
    if (core_ == nullptr) {
        co_return;
    }
    IZombieNestsPiggyBankService& banks = core_->PiggyBank();
    SelectCard(piggyBankIndex_, false);
    const ZombieNestsPiggyBankData* bank = banks.GetPiggyBankByIndex(index);
    // Leaves before any state changes, so the bank opened earlier stays the current one when the
    // index has no bank.
    if (bank == nullptr) {
        co_return;
    }
    piggyBankIndex_ = index;
    // Kept as a copy, so that Update and the awaits below do not depend on the service's pointer
    // staying valid.
    piggyBank_ = *bank;
    banks.SelectPiggyBank(piggyBank_.number);
    // Only a bonus still running can run out: an ended one would reopen the bank every frame.
    isLimitedOfferStarted_ = banks.IsLimitedOfferStarted(piggyBank_.number) &&
                             banks.GetLimitedOfferTimeLeft(piggyBank_.number) > engine::TimeSpan{};
    SelectCard(index, true);

    const std::shared_ptr<const StoreProductConfig> product =
        banks.GetPiggyBankStoreProductConfig(piggyBank_.number);
    if (PiggyBankOfferPurchaseButton* button = purchaseButton.Get()) {
        button->SetPiggyBank(piggyBank_);
        // No callback: a purchase leaves the dialog open.
        button->Setup(product, {}, {});
        button->SetEnabled(banks.CanBePurchased(piggyBank_.number));
    }
    if (OfferStickerWidget* sticker = stickerWidget.Get()) {
        sticker->Setup(product);
    }
    co_await ShowPiggyBank(piggyBank_, std::move(token));
}

// The bank and the token are taken by value, so the coroutine holds its own copies. A later
// opening may overwrite piggyBank_ without changing the bank this one is showing.
engine::Task<void> PiggyBankOfferDialog::ShowPiggyBank(ZombieNestsPiggyBankData piggyBank,
                                                       engine::CancellationToken token) {
    const int capacity = core_->PiggyBank().GetCapacity(piggyBank.number);
    // With 40 of 100 collected the bar is started without waiting and the pig is checked right
    // away. With 100 of 100 the full view is awaited first, so the pig turns full only after any
    // remaining progress has been shown.
    if (piggyBank.collectedMutagen != capacity) {
        ShowProgress(piggyBank, token).Forget();
    } else {
        co_await ShowFullPiggyBank(piggyBank, token);
    }
    if (PiggyBankIconsWidget* icons = piggyBankIconsWidget.Get()) {
        icons->CheckPiggyToUpdate(piggyBank);
    }
}

engine::Task<void> PiggyBankOfferDialog::ShowFullPiggyBank(ZombieNestsPiggyBankData piggyBank,
                                                           engine::CancellationToken token) {
    // Collected 100 against 80 last seen means the final part of the filling has not been shown,
    // so the bar runs before the rewards. With both at 100 the rewards come at once.
    if (piggyBank.collectedMutagen != piggyBank.lastSeenCollectedMutagen) {
        co_await ShowProgress(piggyBank, token);
        ShowNewestCard();
    }
    ShowComponent(progressbarWidget, false);
    // ShowProgress turns this panel on, so it can be hidden only once that has finished.
    Show(descriptionPanel, false);
    if (PiggyBankOfferRewardsWidget* rewards = rewardsWidget.Get()) {
        rewards->Setup(piggyBank);
    }
}

void PiggyBankOfferDialog::ShowNewestCard() {
    // Takes the last card that Setup added, in the order of GetPiggyBanks, and does not look it up
    // by bank number.
    PiggyBankWidget* newest = piggyBankWidgets_.empty() ? nullptr : piggyBankWidgets_.back().Get();
    if (newest == nullptr) {
        engine::log::Error("Last piggy bank widget not found");
        return;
    }
    newest->EnableNewLabel(true);
    newest->gameObject()->SetActive(true);
}

engine::Task<void> PiggyBankOfferDialog::ShowProgress(ZombieNestsPiggyBankData piggyBank,
                                                      engine::CancellationToken token) {
    Show(descriptionPanel, true);
    ShowComponent(rewardsWidget, false);
    if (PiggyBankOfferProgressbarWidget* bar = progressbarWidget.Get()) {
        co_await bar->Setup(piggyBank, token);
    }
    if (core_ != nullptr) {
        // Comes after the bar's task, so the bank is not marked as seen while its progress is
        // still running. Without a bar it is marked straight away.
        core_->PiggyBank().MarkPiggyBankAsSeen(piggyBank.number);
    }
}

void PiggyBankOfferDialog::PlayClip(const engine::ClipTransition& clip) {
    // A template without a player or with an unset clip shows no animation, and the rest of the
    // dialog works the same.
    if (engine::AnimationPlayer* player = animationPlayer.Get();
        player != nullptr && clip.clip.Get() != nullptr) {
        player->Play(clip);
    }
}

}  // namespace game
