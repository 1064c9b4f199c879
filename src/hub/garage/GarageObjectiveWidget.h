#pragma once

#include <string>
#include <vector>

#include "config/records/SpriteAddress.h"
#include "economy/ui/MissingItemInfoWidget.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "hub/garage/GarageObjectiveWidgetAnimations.h"
#include "ui/core/Button.h"
#include "ui/core/Widget.h"

namespace game {

class IAnalyticsService;
class IConfigsService;
class IGarageObjectivesService;
class IInventory;
class ILocalizationService;
class IPaidSkipDialogs;
class IPremiumFacade;
class ISpriteFlight;
class IZonesFacade;
struct ResourcePack;
class TimedActionProgress;

// One garage objective as a card of the garage dialog: its price and reward, the start, the
// running timer with its skip, the ways to a missing resource, and the claim. It keeps no
// state: every look is recomputed from the garage services. A claim flies its gears to the
// garage dialog's gear counter and folds the card away.
class GarageObjectiveWidget final : public Widget {
public:
    static constexpr const char* REWARD_NOT_AVAILABLE = "REWARD_NOT_READY";
    static constexpr const char* GET_FROM_TRADER = "GET_FROM_TRADER";
    static constexpr const char* GET_FROM_EXPEDITION = "GET_FROM_EXPEDITION";
    static constexpr const char* RESOURCE_MISSING = "RESOURCE_MISSING";
    static constexpr const char* SKIP_WITH_AD_KEY = "AD_REWARDED_SKIP_GARAGE_OBJECTIVE_TIME";
    static constexpr const char* SKIP_WITH_GEMS_KEY = "skip_garage_objective_hard_outcome";

    engine::Ref<Button> upgradeButton;
    engine::Ref<Button> claimButton;
    engine::Ref<Button> skipPopupButton;
    engine::Ref<Button> getMissingResourcePopupButton;
    engine::Ref<Button> tradeButton;
    engine::Ref<Button> goToExpeditionButton;
    // The expedition button's two looks: its expedition is reached, or not.
    engine::Ref<engine::GameObject> expeditionAvailableObject;
    engine::Ref<engine::GameObject> expeditionNotAvailableObject;
    engine::Ref<engine::GameObject> objectiveInfo;
    engine::Ref<engine::GameObject> requirementsObject;
    engine::Ref<engine::GameObject> inProgressObject;
    engine::Ref<GarageObjectiveWidgetAnimations> animationComponent;
    SpriteAddress gearSprite;
    engine::Ref<engine::RectTransform> claimButtonGearsRectTransform;
    engine::Ref<engine::Image> outlineImage;
    engine::Ref<engine::Image> glowImage;
    engine::Ref<engine::Text> upgradeTimeText;
    // The running objective's bar and time left.
    engine::Ref<TimedActionProgress> timedActionProgress;
    engine::Ref<engine::Text> objectiveInfoGearsRewardText;
    engine::Ref<engine::Text> claimButtonGearsRewardText;
    // One per required pack, in order; packs beyond the list are not shown.
    std::vector<engine::Ref<MissingItemInfoWidget>> resourceRequirements;

    static void Describe(engine::Schema<GarageObjectiveWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructCard(IGarageObjectivesService& objectives, IConfigsService& configs,
                       IInventory& inventory, IZonesFacade& zones, IPaidSkipDialogs& paidDialogs,
                       IPremiumFacade& premium, IAnalyticsService& analytics,
                       ISpriteFlight& spriteFlight, ILocalizationService& localization);

    void Setup(int carLevelIndex, int objectiveIndex, float appearDelay);
    int CarLevelIndex() const { return carLevelIndex_; }
    int ObjectiveIndex() const { return objectiveIndex_; }
    float AppearDelay() const { return appearDelay_; }
    bool Unlocked() const;

    // Raised with the card when its gear flight has ended; the dialog pools it then.
    engine::Event<GarageObjectiveWidget&> OnDisappearAnimationOver;

    // After the delay the outline and glow flash and the card's scale gets a short punch
    // (unscaled time).
    void PlayHighlightAnimation(float delay);

    // Not named Start: that is the component's first-frame hook, which would pay for the
    // objective as soon as the card has run a frame.
    void StartObjective();
    void Skip();
    void GetMissingResource();
    // To the expedition holding the missing unique item: the map, then its zone's levels.
    void GoToExpedition();
    void Claim();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RefreshLockedStatus(bool unlocked, bool playOpen);
    void WriteUpgradeTime();
    void FlyGears(int reward);
    void RefreshVisuals();
    void RefreshContent();
    bool ExpeditionWithItemIsAvailable(const ResourcePack* missing);
    void ApplyStartTime(const std::string& startTime);
    void SetupTimer();
    void ShowInfo(const Button* at, const std::string& key);

    IGarageObjectivesService* objectives_ = nullptr;
    IConfigsService* configs_ = nullptr;
    IInventory* inventory_ = nullptr;
    IZonesFacade* zones_ = nullptr;
    IPaidSkipDialogs* paidDialogs_ = nullptr;
    IPremiumFacade* premium_ = nullptr;
    IAnalyticsService* analytics_ = nullptr;
    ISpriteFlight* spriteFlight_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    int carLevelIndex_ = 0;
    // Counts set-ups, so a flight that ends after the card was pooled and set up anew is ignored.
    int setups_ = 0;
    int objectiveIndex_ = 0;
    float appearDelay_ = 0.0f;
    engine::SubscriptionBag subscriptions_;
    // The claimed reaction waits for the garage dialog's activate delay.
    engine::Tween activateDelay_;
};

}  // namespace game
