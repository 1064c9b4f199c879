#pragma once

#include <vector>

#include "config/remote/OfferTypeId.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "persistence/records/ZombieNestsData.h"
#include "shop/offers/ui/OfferDialog.h"

namespace engine {
class AnimationPlayer;
class GameObject;
}  // namespace engine

namespace game {

class IStoreFacade;
class IUiPool;
class IZombieNestsCoreFacade;
class OfferStickerWidget;
class PiggyBankIconsWidget;
class PiggyBankOfferProgressbarWidget;
class PiggyBankOfferPurchaseButton;
class PiggyBankOfferRewardsWidget;
class PiggyBankWidget;
class ZombieNestsPiggyBankSnapScrollView;
enum class StoreProductTypeId;

// The piggy banks for sale: a card per bank in a snapping carousel; the shown bank runs its bar
// up from what the player saw last, then shows its payout, with the bonus countdown while its
// limited offer runs. A purchase keeps the dialog open and rebuilds the cards without the
// bank bought.
class PiggyBankOfferDialog final : public OfferDialog {
public:
    static constexpr OfferTypeId kOffer{43};

    engine::Ref<PiggyBankOfferRewardsWidget> rewardsWidget;  // set in the template
    engine::Ref<PiggyBankOfferProgressbarWidget> progressbarWidget;
    engine::Ref<PiggyBankIconsWidget> piggyBankIconsWidget;
    engine::Ref<ZombieNestsPiggyBankSnapScrollView> snapScrollView;
    engine::Ref<PiggyBankOfferPurchaseButton> purchaseButton;
    engine::Ref<OfferStickerWidget> stickerWidget;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition openClip;
    engine::ClipTransition switchPageClip;
    engine::Ref<engine::GameObject> descriptionPanel;

    static void Describe(engine::Schema<PiggyBankOfferDialog>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructPiggy(IUiPool& uiPool, IStoreFacade& storeFacade, IZombieNestsCoreFacade& core);

    OfferTypeId OfferType() const override { return kOffer; }

    int PiggyBankIndex() const { return piggyBankIndex_; }
    const std::vector<engine::Ref<PiggyBankWidget>>& PiggyBankWidgets() const {
        return piggyBankWidgets_;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // A new set-up cancels one under way, so no card is taken twice.
    void StartSetup();
    engine::Task<void> Setup(engine::CancellationToken token);
    void ReturnCards();
    void HandleProductPurchased(StoreProductTypeId product);
    void HandlePiggyBankIndexChanged(int index);
    void StartOpening(int index);
    engine::Task<void> OpenPiggyBank(int index, engine::CancellationToken token);
    engine::Task<void> ShowPiggyBank(ZombieNestsPiggyBankData piggyBank,
                                     engine::CancellationToken token);
    engine::Task<void> ShowFullPiggyBank(ZombieNestsPiggyBankData piggyBank,
                                         engine::CancellationToken token);
    engine::Task<void> ShowProgress(ZombieNestsPiggyBankData piggyBank,
                                    engine::CancellationToken token);
    void ShowNewestCard();
    void SelectCard(int index, bool selected);
    void PlayClip(const engine::ClipTransition& clip);

    IUiPool* uiPool_ = nullptr;
    IStoreFacade* storeFacade_ = nullptr;
    IZombieNestsCoreFacade* core_ = nullptr;
    int piggyBankIndex_ = -1;
    bool isLimitedOfferStarted_ = false;
    ZombieNestsPiggyBankData piggyBank_;
    std::vector<engine::Ref<PiggyBankWidget>> piggyBankWidgets_;
    engine::CancellationTokenSource setup_;
    engine::CancellationTokenSource opening_;
    engine::ScopedSubscription purchased_;
    engine::ScopedSubscription indexChanged_;
};

}  // namespace game
