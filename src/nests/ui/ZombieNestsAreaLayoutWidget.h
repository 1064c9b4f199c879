#pragma once

#include <memory>
#include <string>

#include "engine/animation/ClipTransition.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace engine {
class AnimationPlayer;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class ILoadingCurtain;
class ILocalizationService;
class IUiPool;
class IZombieNestsCoreFacade;
class UIManagerProvider;
class ZombieNestsAreaParticleBurst;
class ZombieNestsAreaWidget;
class ZombieNestsLevelWidget;
class ZombieNestsMapAnimation;
class ZombieNestsMapDialog;

// The body of the nests map: the previous, current and next area cards side by side (a fourth
// during a slide), every level shown done, current or locked, the enter panel on the current
// level, and the progress sequences: a completed level's goo dissolving, an area's completion
// sliding to the next area, a whole area completed at once, the coming-soon panel at the end.
// One sequence runs at a time: a new setup, or putting the cards back, cancels a running one.
class ZombieNestsAreaLayoutWidget final : public Widget {
public:
    static constexpr const char* kAreaTitle = "NESTS_AREA";
    static constexpr const char* kComingSoon = "MORE_CONTENT_COMING_SOON";

    // Set in the scene.
    engine::Ref<engine::RectTransform> areasContainer;
    engine::Ref<engine::RectTransform> comingSoonTarget;
    engine::Ref<engine::GameObject> comingSoonHolder;
    engine::Ref<engine::Text> comingSoonText;
    engine::Ref<ZombieNestsAreaParticleBurst> particleBurst;
    engine::AnimationCurve contentFocusCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve areasFocusCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve greenGooAnimationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::AnimationCurve greenGooFlashCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    engine::Ref<engine::AnimationPlayer> areaTextAnimationPlayer;
    engine::ClipTransition textFadeOutClip;
    engine::ClipTransition textFadeInClip;
    float areaMoveDuration = 0.6F;
    float waterDissolveDuration = 0.8F;
    float showLockedHolderDelay = 0.3F;
    float scrollOffset = 0.0F;
    std::string waterDissolveSound;

    ZombieNestsAreaLayoutWidget();
    ~ZombieNestsAreaLayoutWidget() override;

    static void Describe(engine::Schema<ZombieNestsAreaLayoutWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IZombieNestsCoreFacade& zombieNestsCoreFacade, IUiPool& uiPool,
                   UIManagerProvider& uiManagerProvider, ILoadingCurtain& loadingCurtain,
                   ILocalizationService& localizationService);

    // Each lays the map out around the area (three new cards from the pool) and plays its
    // sequence; the map dialog starts one at every opening.
    engine::Task<void> SetupRegular(int areaNumber);
    engine::Task<void> SetupLevelCompleted(int areaNumber, bool startScrollFromTop);
    engine::Task<void> SetupAreaCompleted(int areaNumber, bool startFromTop);
    // On the cards already on the map: completes the area's remaining levels, dissolving each,
    // slides on and then marks the area completed.
    engine::Task<void> SetupAutoCompleteArea(int areaNumber);
    // Cancels the running sequence and puts the cards back into the pool.
    void PoolAreaWidgets();
    void CancelSequence();

    ZombieNestsAreaWidget* PreviousAreaWidget() const { return previous_.Get(); }
    ZombieNestsAreaWidget* CurrentAreaWidget() const { return current_.Get(); }
    ZombieNestsAreaWidget* NextAreaWidget() const { return next_.Get(); }
    ZombieNestsMapAnimation* Animations() const { return animations_.get(); }
    // Level L's widget on a card (slot (L mod n) - 1, the last for a multiple of n); none when
    // the card has no such slot.
    ZombieNestsLevelWidget* GetLevelWidget(const ZombieNestsAreaWidget* areaWidget,
                                           int level) const;

protected:
    void OnDestroy() override;

private:
    engine::CancellationToken BeginSequence();
    // Nothing new to show: locks, the done levels hidden, the enter panel on level u.
    engine::Task<void> ShowRegular(engine::CancellationToken token);
    engine::Task<void> SetupAreaWidgets(int areaNumber, engine::CancellationToken token);
    engine::Task<void> PopulateAreaWidgets(int areaNumber, engine::CancellationToken token);
    engine::Task<ZombieNestsAreaWidget*> TakeAreaWidget(int areaNumber,
                                                        engine::CancellationToken token);
    void SetWidgetPosition(ZombieNestsAreaWidget* widget, float x, float y);
    void RefreshAreaLevelText(int areaNumber);
    engine::Task<void> PlayAreaTextTransition(int areaNumber, engine::CancellationToken token);
    void ScrollToLastCompletedLevel(bool startFromTop);
    engine::Task<void> PlayWaterDissolve(int level, engine::CancellationToken token);
    engine::Task<void> UnlockAfterHalfDissolve(ZombieNestsLevelWidget* next,
                                               engine::CancellationToken token);
    engine::Task<void> SwitchToNextArea(int areaNumber, engine::CancellationToken token);
    engine::Task<void> ShowNextPlayableArea(int level, ZombieNestsAreaWidget* newWidget,
                                            engine::CancellationToken token);
    void ShowUnplayableArea(bool startFromTop);
    void ShowEnterWidgetAt(const ZombieNestsLevelWidget* level);
    void HideLevelWidgets(const ZombieNestsLevelWidget* upTo);
    void ReassignAreaWidgets(ZombieNestsAreaWidget* newWidget);
    engine::Vector3 GetLastCompletedLevelPosition() const;
    engine::Task<void> WaitForCurtain(engine::CancellationToken token);
    void PutBack(engine::Ref<ZombieNestsAreaWidget>& widget);
    void PutBack(ZombieNestsAreaWidget* widget);
    ZombieNestsMapDialog* MapDialog() const;
    int CurrentLevel() const;

    IZombieNestsCoreFacade* core_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    UIManagerProvider* uiManagerProvider_ = nullptr;
    ILoadingCurtain* loadingCurtain_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    std::unique_ptr<ZombieNestsMapAnimation> animations_;
    engine::Ref<ZombieNestsAreaWidget> previous_;
    engine::Ref<ZombieNestsAreaWidget> current_;
    engine::Ref<ZombieNestsAreaWidget> next_;
    engine::CancellationTokenSource sequence_;
};

}  // namespace game
