/*
 * Declares the pooled view of a single pass level. Its owner calls Setup with a level index, then
 * uses Unlock, ShowSkip and AnimateLevelUp for the moments when that level changes, and
 * ProcessUpdate to hide the visuals outside a height range. The scene references are public so
 * that Describe can register them; the services arrive through Construct.
 */
#pragma once

#include <vector>

#include "assets/pools/IPoolable.h"
#include "config/records/BattlepassConfig.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class AnimationPlayer;
class Image;
class Text;
}  // namespace engine

namespace game {

class BattlepassRewardWidget;
class Button;
class ConfirmationDialog;
class IBattlepassService;
class IInventory;
class ILocalizationService;
class IUIManager;

// One level of the pass: its tier cells, its number or completed mark, the line to the next
// level and, on the first locked level, the paid skip.
class BattlepassLevelWidget final : public engine::Component,
                                    public engine::IInjectable,
                                    public IPoolable {
public:
    // Lowest and highest world height at which the visuals show.
    engine::Vector2 showRange{-100000.0F, 100000.0F};
    engine::Ref<engine::GameObject> visualObject;
    // Matched by position with the level's rewards, so the order here decides which reward lands
    // in which cell.
    std::vector<engine::Ref<BattlepassRewardWidget>> rewardWidgets;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::Image> enabledLine;
    engine::Ref<engine::Image> disabledLine;
    // Switched as a whole by Setup, by ShowSkip and after a successful skip.
    engine::Ref<engine::GameObject> skipHolder;
    // Played only when both this clip and skipAnimation are set; without them the offer appears
    // with no animation.
    engine::ClipTransition skipShowClip;
    engine::Ref<engine::AnimationPlayer> skipAnimation;
    engine::Ref<Button> skipButton;
    engine::Ref<engine::Text> skipButtonText;
    engine::Ref<engine::GameObject> completedIcon;

    // Strength and length in seconds of the punch that Unlock gives the number's container.
    static constexpr float kLevelPunch = 0.25F;
    static constexpr float kLevelPunchSeconds = 0.25F;

    static void Describe(engine::Schema<BattlepassLevelWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IBattlepassService& pass, IInventory& inventory, IUIManager& uiManager,
                   ILocalizationService& localization);

    // Can be called again to show another level or to refresh the same one; it needs an earlier
    // Construct.
    void Setup(int level);
    void SkipLevel();
    void ShowSkip();
    void Unlock();
    void AnimateLevelUp();
    void ProcessUpdate();
    int Level() const { return level_; }

protected:
    void OnDestroy() override;

private:
    // Borrowed services, null until Construct.
    IBattlepassService* pass_ = nullptr;
    IInventory* inventory_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    // Zero-based index from the latest Setup, kept even when that call found no such level.
    int level_ = 0;
    // Owns the skip click; its handler points back at this widget.
    engine::ScopedSubscription skipClick_;
};

}  // namespace game
