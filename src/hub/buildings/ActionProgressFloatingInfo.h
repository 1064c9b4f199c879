#pragma once

#include "assets/pools/IPoolable.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/shop/RewardAdData.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class BuildingBehaviour;
class Button;
class IConfigsService;
class IHarvestToolUpgrade;
class ILocalizationService;
class IPaidSkipDialogs;
class ITimeService;
class IWaypointManagerProvider;
class ProgressBar;
class WorldSpaceDialog;

// The panel over a building whose timed action runs: time left, a progress bar, a skip
// button while more than ten seconds remain and the player stands there, and the claim
// button once the time is up. It follows the building until its claim puts it back in the
// pool.
class ActionProgressFloatingInfo : public engine::Component,
                                   public engine::IInjectable,
                                   public IPoolable {
public:
    static constexpr int kSkipShownAboveSeconds = 10;
    static constexpr float kCloseSeconds = 0.125F;
    static constexpr float kNarrowSeconds = 0.25F;

    // The body; its width moves between the two widths as the panel opens and closes.
    engine::Ref<engine::GameObject> upgradeInfo;
    engine::Ref<engine::RectTransform> infoRect;
    engine::Ref<engine::RectTransform> timerRectTransform;
    engine::Ref<engine::RectTransform> actionBtnTextRectTransform;
    engine::Ref<engine::Image> highlightImage;
    engine::AnimationCurve claimButtonOpenCurve;
    engine::AnimationCurve widgetExpandOpenCurve;
    float claimButtonOpenDelay = 0.0F;
    float claimButtonOpenDuration = 0.0F;
    float widgetExpandOpenDuration = 0.0F;
    int popupClosedWidth = 0;
    int popupOpenedWidth = 0;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::Text> timer;
    engine::Ref<Button> claimButton;
    engine::Ref<Button> skipProgressButton;
    engine::Ref<engine::Image> rewardImage;
    // Where the first play's finger points.
    engine::Ref<engine::RectTransform> tutorialClickTransform;

    engine::Event<> OnClaimButtonClicked;
    engine::Event<> OnShowClaim;

    static void Describe(engine::Schema<ActionProgressFloatingInfo>& s);

    // Online, or offline while the tool is still at level 2 or below, a panel from the
    // layer's pool is set up for the building; otherwise none (nullptr).
    static ActionProgressFloatingInfo* Show(WorldSpaceDialog& layer, ITimeService& timeService,
                                            IHarvestToolUpgrade& harvestToolUpgrade,
                                            BuildingBehaviour& building,
                                            const engine::Vector3& offset);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IConfigsService& configsService, IHarvestToolUpgrade& harvestToolUpgrade,
                   ILocalizationService& localizationService, IPaidSkipDialogs& paidSkipDialogs,
                   IWaypointManagerProvider& waypointManagerProvider);

    void Setup(BuildingBehaviour& building, const engine::Vector3& offset);
    BuildingBehaviour* Target() const { return attachedToBuilding_.Get(); }
    bool Opened() const { return opened_; }

    void ClaimClicked();
    void SkipProgressButtonClicked();
    // The rewarded-ad identity and limits of the building's skip.
    RewardAdData SkipAdData() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Process();
    void SetClaimImage();
    void SetOpened(bool opened);
    void OpenLayout();
    void CloseLayout();
    void KillLayoutTweens();
    engine::RectTransform* Body() const;

    IConfigsService* configsService_ = nullptr;
    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    ILocalizationService* localizationService_ = nullptr;
    IPaidSkipDialogs* paidSkipDialogs_ = nullptr;
    IWaypointManagerProvider* waypointManagerProvider_ = nullptr;
    engine::Ref<BuildingBehaviour> attachedToBuilding_;
    engine::Vector3 offset_;
    bool claimShowed_ = false;
    bool opened_ = false;
    engine::SubscriptionBag buttons_;
};

}  // namespace game
