#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "config/balance/QualityGrade.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Sequence.h"
#include "foundation/utils/AnimationArgs.h"
#include "ui/core/Widget.h"

namespace engine {
class CanvasGroup;
class LegacyAnimation;
class ParticleSystem;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class Button;
class EquipmentBonusView;
class IConfigsService;
class ILocalizationService;
class IItem;
class IMergeBuilder;
class ISameSeedParticle;
class ItemPreview;
class MergeStatsWidget;

// Plays one merge: the ingredients shake and fly into the target, the result comes up, then
// the panel slides to the level and stat lines and, when the merge reached a new bonus tier,
// the bonus. Each tap on the close button skips a step; the last one closes. Unscaled time.
class MergeResultWidget final : public Widget {
public:
    static constexpr float BLUEPRINT_POSITION = 386.0F;
    static constexpr float STATS_POSITION = -973.0F;
    static constexpr float STATS_END_POSITION = -24.0F;
    // The qualities whose first grade brings a new bonus.
    static constexpr std::array<ItemQuality, 4> grades{ItemQuality::Great, ItemQuality::Powerful,
                                                       ItemQuality::Epic, ItemQuality::Legendary};

    engine::Ref<Button> closeButton;
    engine::Ref<MergeStatsWidget> levelStats;
    engine::Ref<MergeStatsWidget> combatStats;
    engine::Ref<engine::CanvasGroup> successText;
    engine::Ref<engine::CanvasGroup> tapToContinue;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::RectTransform> blueprint;
    engine::Ref<engine::RectTransform> stats;
    engine::Ref<EquipmentBonusView> bonus;
    engine::Ref<engine::GameObject> bonusParent;
    float bonusDelay = 0.5F;
    engine::Ref<ItemPreview> resultItem;
    engine::Ref<ItemPreview> itemPreview_1;
    engine::Ref<ItemPreview> itemPreview_2;
    engine::Ref<engine::LegacyAnimation> shineAnimation;  // optional
    engine::AssetRef<engine::AnimationClip> resultShine;
    engine::Ref<ISameSeedParticle> mergeVFX;
    engine::Ref<engine::ParticleSystem> starsVFX;
    AnimationArgs item_1_RotateArgs;
    AnimationArgs item_2_RotateArgs;
    AnimationArgs item_1_MoveArgs;
    AnimationArgs item_2_MoveArgs;
    AnimationArgs item_solo_MoveArgs;
    AnimationArgs resultScaleArgs;
    AnimationArgs item_ShakeArgs;
    AnimationArgs panel_MoveArgs;
    engine::Ref<engine::LegacyAnimation> statsInfoAnimation;  // optional
    engine::AssetRef<engine::AnimationClip> statsInfoAnimationShow;
    engine::AssetRef<engine::AnimationClip> statsInfoAnimationIdle;
    engine::Ref<engine::LegacyAnimation> bonusAnimation;  // optional
    engine::AssetRef<engine::AnimationClip> bonusShowAnimation;

    static void Describe(engine::Schema<MergeResultWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructResult(IConfigsService& configsService, ILocalizationService& localization);

    // Before the builder merges: it reads the selection.
    void Setup(std::shared_ptr<IMergeBuilder> mergeBuilder, std::function<void()> onClose);
    void OnCloseClicked();
    void Process() override;

    bool ResultShowed() const { return resultShowed_; }
    bool StatsShowed() const { return statsShowed_; }
    bool SequenceCompleted() const { return sequenceCompleted_; }
    // Whether the bonus of a new tier shows for a result of that grade.
    static bool BringsNewBonus(QualityGrade result);

private:
    void AnimateOne();
    void AnimateTwo();
    void StartSequence();
    void ShowResult();
    void ShowStats(bool instant);
    void ShowBonus();
    void FillStats(bool instant);
    void SkipResult();
    void SkipStats();
    void FadeTapToContinue(float delay);
    void KillAll();
    void Keep(engine::Tween tween) { tweenGroup_.push_back(tween); }

    IConfigsService* configsService_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    std::shared_ptr<IMergeBuilder> mergeBuilder_;
    std::function<void()> onClose_;
    std::shared_ptr<IItem> shownResult_;
    engine::Sequence sequence_;
    std::vector<engine::Tween> tweenGroup_;
    bool sequenceCompleted_ = false;
    bool resultShowed_ = false;
    bool statsShowed_ = false;
    bool statsDueNextFrame_ = false;
    engine::SubscriptionBag closeClicks_;
};

}  // namespace game
