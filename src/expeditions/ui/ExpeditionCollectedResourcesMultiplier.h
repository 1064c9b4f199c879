#pragma once

#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "expeditions/ExpeditionPooledWidgets.h"
#include "expeditions/ui/CollectedItemsList.h"
#include "expeditions/ui/LootBadges.h"
#include "foundation/utils/TweenGroup.h"
#include "ui/core/Button.h"

namespace game {

class IConfigsService;
class IOfferFacade;
class IPremiumFacade;
class IResourceHandleService;
class IResourceMultiplierService;
class IRewardedService;
class IStoreFacade;

// "+15%" in green: the remote loot modifier as a bonus percentage.
std::string LootBonusPercentText(float lootModifier);

// The loot-bonus panel beside the result's resources: while the bonus is off it grows and
// offers an advertisement or the increased-loot offer; while it is on it shows the bonus text
// (or, for VIP players, the VIP badge) and then the sticker. It changes only what is shown:
// the bonus is paid on leave.
class ExpeditionCollectedResourcesMultiplier final : public Widget {
public:
    static constexpr float kHeightWithoutButtons = 240.0F;
    static constexpr float kHeightWithButtons = 397.4F;
    static constexpr float kDelay = 0.45F;
    static constexpr float kGrowDuration = 0.25F;
    static constexpr float kBonusTextDuration = 0.5F;
    static constexpr const char* kAdKey = "AD_REWARDED_EXPEDITION_LOOT_MULTIPLIER";
    static constexpr const char* kAdIdentifier = "extra_resources";

    engine::Ref<CollectedResourcesWidget> collectedResourcesWidget;
    engine::Ref<engine::RectTransform> panel;
    engine::Ref<Button> watchAdButton;
    engine::Ref<Button> buyButton;
    engine::Ref<engine::Text> multiplierText;
    engine::Ref<engine::Text> adMultiplierText;
    engine::Ref<engine::Text> buyMultiplierText;
    engine::Ref<engine::RectTransform> bonusActivatedText;
    engine::Ref<VipBadgeWidget> vipBadge;
    engine::Ref<BonusStickerWidget> bonusStickerWidget;
    float buttonsAppearDelay = 0.1F;
    float buttonsAppearDuration = 0.3F;
    float stickerVipAppearDelay = 0.25F;
    float stickerRegularAppearDelay = 0.3F;

    static void Describe(engine::Schema<ExpeditionCollectedResourcesMultiplier>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Widget::Construct;
    void Construct(IRewardedService& rewardedService, IConfigsService& configsService,
                   IResourceHandleService& resourceHandleService, IPremiumFacade& premiumFacade,
                   IStoreFacade& storeFacade, IOfferFacade& offerFacade,
                   IResourceMultiplierService& resourceMultiplierService);

    // The list's item widgets, as it last reported them.
    void SetItemWidgets(std::vector<engine::Ref<SingleCollectedItemWidget>> widgets) {
        itemWidgets_ = std::move(widgets);
    }
    void Setup();
    void CheckForMultiplier();
    void BonusReward();
    void MultiplyExistingWidgets();
    // The result closed: the next opening starts from the small panel again.
    void Collapse() { isExpanded_ = false; }
    bool IsExpanded() const { return isExpanded_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HideAll();
    void AnimatePanel();
    void ShowButtons();
    void ShowBonusText();
    void ShowVipBadge();
    void WatchAd();
    float LootModifier() const;

    IRewardedService* rewardedService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IResourceHandleService* resourceHandleService_ = nullptr;
    IPremiumFacade* premiumFacade_ = nullptr;
    IStoreFacade* storeFacade_ = nullptr;
    IOfferFacade* offerFacade_ = nullptr;
    IResourceMultiplierService* resourceMultiplierService_ = nullptr;

    std::vector<engine::Ref<SingleCollectedItemWidget>> itemWidgets_;
    TweenGroup runningTweens_;
    // The real-time delays before the next piece shows; a new check drops them.
    TweenGroup pendingShows_;
    bool isExpanded_ = false;
    engine::ScopedSubscription buySubscription_;
    engine::ScopedSubscription adSubscription_;
    engine::SubscriptionBag listSubscriptions_;
};

}  // namespace game
