/*
 * Defines what the skip buttons have in common: template fields, injected services, the stored
 * timer and the two events that report a skip. A derived button supplies its own price and click,
 * stores its timer through Setup, and calls ReceiveReward once payment went through. Until Setup
 * has stored a timer, the start text is empty and the duration is zero.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "ui/core/Button.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {

class IConfigsService;
class IInventory;
class ILocalizationService;
class IPremiumFacade;
class IRewardedService;
class ISceneService;
class IShopManager;
class IUIManager;
class IWatchedAdsTrackService;

// A way to shorten a running timer. A skip never touches the feature's data: it moves the
// start text back by the skipped seconds, flies clock sprites and hands the new text upward
// through OnTimeUpdated.
class SkipProgressBaseWidget : public Button {
public:
    // Also the length of one ticket's minute in the tickets button, so a change here alters ticket
    // counts as well as the number of flying clocks.
    static constexpr int kSecondsPerClock = 60;

    // Set in the template.
    float warningTextLifetime = 2.0F;
    engine::Ref<engine::Text> getAmountText;
    std::vector<engine::Ref<engine::GameObject>> tintObjects;

    // Comes from the flight's callback, and only if the widget still exists then.
    engine::Event<> OnResourcesFlightOver;
    // Passes a reference to the widget's own start text; a listener that needs it later has to
    // copy it.
    engine::Event<const std::string&> OnTimeUpdated;

    // The fields every kind's template sets.
    template <typename TKind>
    static void DescribeBase(engine::Schema<TKind>& s) {
        s.template Base<Button>();
        // The address of an inherited member has the base class's pointer type, so it is cast to
        // the derived type that Schema<TKind> works with.
        s.Field("warningTextLifetime", static_cast<float TKind::*>(&TKind::warningTextLifetime));
        s.Field("getAmountText",
                static_cast<engine::Ref<engine::Text> TKind::*>(&TKind::getAmountText));
        s.Field("tintObjects", static_cast<std::vector<engine::Ref<engine::GameObject>> TKind::*>(
                                   &TKind::tintObjects));
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    using Button::Construct;
    void ConstructSkip(IWatchedAdsTrackService& watchedAdsTrackService,
                       IConfigsService& configsService, IInventory& inventory,
                       IShopManager& shopManager, ILocalizationService& localizationService,
                       IRewardedService& rewardService, ISceneService& sceneService,
                       IUIManager& uiManager, IPremiumFacade& premiumFacade);

    // Seconds one use takes off.
    virtual int SkipSecondsAmount() const;
    virtual void Setup(std::string startTime, int duration,
                       const engine::Vector3& flyingResourcesTarget, std::string analyticsKey,
                       std::string source, RewardAdData adData);
    // Changes the text only: no event is raised and the duration is kept, so it can bring a button
    // in line with a skip made elsewhere without announcing another one.
    void SetStartTime(std::string newStartTime) { startTime_ = std::move(newStartTime); }
    void SetTintVisibility(bool visible);
    // Moves the start back, flies the clocks and raises OnTimeUpdated.
    void ReceiveReward(int secondsToSkip);

    const std::string& StartTime() const { return startTime_; }
    int SecondsLeft() const;

protected:
    // An override should call this one too, or the widget stops reacting to scene changes.
    virtual void Subscribe();
    virtual void Unsubscribe();
    // Stores values without touching label or subscriptions, for a Setup that does not want the
    // base label.
    void StoreTimer(std::string startTime, int duration,
                    const engine::Vector3& flyingResourcesTarget, std::string analyticsKey,
                    std::string source, RewardAdData adData);
    void SetAmountText(const std::string& text);
    std::string FormatSeconds(int seconds, bool excludeSecondsInMinutes) const;
    void Warn(const std::string& key) const;
    void OnDestroy() override;

    IWatchedAdsTrackService* watchedAds_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IInventory* inventory_ = nullptr;
    IShopManager* shopManager_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IRewardedService* rewardService_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    IPremiumFacade* premiumFacade_ = nullptr;

    engine::Vector3 flyingResourcesTarget_;
    std::string analyticsKey_;
    std::string source_;
    RewardAdData adData_;
    std::string startTime_;
    int duration_ = 0;

private:
    // Private, so derived buttons release it through Unsubscribe.
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
