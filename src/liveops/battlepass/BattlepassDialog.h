#pragma once

#include <vector>

#include "config/records/BattlepassConfig.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "foundation/utils/AnimationArgs.h"
#include "ui/core/Dialog.h"

namespace engine {
class Image;
class ScrollRect;
class Text;
}  // namespace engine

namespace game {

class BattlepassLevelWidget;
class BattlepassOverflowWidget;
class BattlepassProgressWidget;
class BattlepassPurchaseButton;
class BattlepassPurchaseWidget;
class GameObjectPool;
class IBattlepassService;
class ILocalizationService;
class ISceneService;
class ISounds;
class ITimeService;
class SeasonEndedWidget;

// The pass's screen: the season's time left, a row per level with a cell per tier, the
// level's progress, the overflow keys, the two tier buttons with their sale sheets and the
// season-ended panel. Pauses the game while open.
class BattlepassDialog final : public Dialog {
public:
    static constexpr float kSkipScrollSeconds = 0.3F;
    static constexpr float kUnlockDelaySeconds = 0.35F;
    // Rows above the target the opening view starts from.
    static constexpr int kJumpRowsAbove = 6;

    engine::Ref<engine::Text> seasonTime;
    engine::Ref<engine::GameObject> seasonTimeHolder;
    engine::Ref<engine::Image> seasonArt;
    engine::Ref<engine::Image> seasonArtBackground;
    engine::Ref<engine::Image> lineEnabled;
    engine::Ref<engine::Image> lineDisabled;
    engine::Ref<SeasonEndedWidget> seasonEndedWidget;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<GameObjectPool> levelPool;
    engine::Ref<BattlepassPurchaseButton> elitePurchaseButton;
    engine::Ref<BattlepassPurchaseButton> premiumPurchaseButton;
    engine::Ref<BattlepassPurchaseWidget> wendrikPass;
    engine::Ref<BattlepassPurchaseWidget> eliteWendrikPass;
    engine::Ref<BattlepassProgressWidget> battlepassProgressWidget;
    engine::Ref<BattlepassOverflowWidget> battlepassOverflowWidget;
    AnimationArgs scrollArgs{0.5F, {}};

    static void Describe(engine::Schema<BattlepassDialog>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IBattlepassService& pass, ITimeService& time, ILocalizationService& localization,
                   ISceneService& scenes, ISounds& sounds);

    void SetupSeason();
    // Redraws the pass after challenges changed its experience.
    void UpdateView();
    void InitializeView();
    // Scrolls the row to the top of the view over `duration` real seconds (0: at once), eased
    // by the scroll curve.
    void GoTo(int row, float duration);
    void UpdateProgress();
    void UpdateTimer();
    void OpenPurchasePass(BattlepassType type);
    void OnPassPurchased();
    void OnSkipped();
    void Process(float deltaTime) override;

    const std::vector<BattlepassLevelWidget*>& LevelWidgets() const { return levelWidgets_; }
    // The row the view moves to, and the one it scrolls to next frame; -1 for none.
    int ScrollTarget() const { return scrollTarget_; }
    int PendingScroll() const { return pendingScroll_; }

protected:
    void OnInit() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void BeforeOpen() override;
    void BeforeClose() override;

private:
    float RowOffset(int row) const;
    void ScrollToTop();
    void RebuildContent();
    void UnlockAfterSkip();

    IBattlepassService* pass_ = nullptr;
    ITimeService* time_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    ISounds* sounds_ = nullptr;
    std::vector<BattlepassLevelWidget*> levelWidgets_;
    bool isSeasonsSetupHappened_ = false;
    int scrollTarget_ = -1;
    int pendingScroll_ = -1;
    engine::Tween scrollTween_;
    engine::Tween unlockCall_;
    std::vector<engine::ScopedSubscription> subscriptions_;
    std::vector<engine::ScopedSubscription> whileEnabled_;
};

}  // namespace game
