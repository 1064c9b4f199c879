/*
 * Plays a merge as a chain of stages steered by three flags: result shown, stats shown, sequence
 * completed. Setup clears the flags, fills the previews from the builder's selection and starts
 * AnimateOne or AnimateTwo. Their sequence leads into ShowResult, which asks Process to start
 * ShowStats, and that stage fills the lines, tries the bonus and brings up the tap hint.
 * OnCloseClicked reads the flags to choose between skipping ahead and closing. sequence_ holds the
 * current stage and is replaced by the next, while tweenGroup_ holds loose tweens that KillAll
 * must stop too. InjectFrom has to run before Setup, since later stages use the injected services.
 */
#include "items/merge/MergeResultWidget.h"

#include <algorithm>
#include <utility>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/EnemyAbilityConfigs.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/IItemConfig.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/audiofx/ISameSeedParticle.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "items/equipment/EquipmentBonusViews.h"
#include "items/equipment/EquipmentMergeStats.h"
#include "items/equipment/IMergeBuilder.h"
#include "items/merge/MergeStatsWidget.h"
#include "items/merge/MergeTweens.h"
#include "items/ui/ItemPreview.h"
#include "persistence/records/ItemRecords.h"
#include "ui/core/Button.h"
#include "ui/hud/HeaderDialog.h"

namespace game {

namespace {

using merge_tweens::Duration;
using merge_tweens::Eased;
using merge_tweens::Unscaled;

// Local positions for the ingredient previews: a lone one starts centred at x 0, a pair starts
// mirrored at x -239 and 239, and both layouts end at kMeetingPoint.
constexpr engine::Vector3 kSoloStart{0.0F, -230.0F, 0.0F};
constexpr engine::Vector3 kFirstStart{-239.0F, -208.21F, 0.0F};
constexpr engine::Vector3 kSecondStart{239.0F, -208.21F, 0.0F};
constexpr engine::Vector3 kMeetingPoint{0.0F, -1.8F, 0.0F};
constexpr float kTiltDegrees = 20.0F;
// How long the ingredients shake in place before the sequence starts to move them.
constexpr float kHoldSeconds = 1.0F;
constexpr float kSlideSeconds = 0.5F;

void Show(engine::Component* component, bool shown) {
    if (component != nullptr) {
        component->gameObject()->SetActive(shown);
    }
}

// Changes y and keeps the current x, so a panel's horizontal layout survives the jump.
void SetY(engine::RectTransform* rect, float y) {
    if (rect != nullptr) {
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
    }
}

// Play receives the clip's name, not the clip, so the player has to know a clip by that name. A
// missing player or clip skips the effect without stopping the stage.
void PlayClip(engine::LegacyAnimation* player,
              const engine::AssetRef<engine::AnimationClip>& clip) {
    if (player != nullptr && clip.Get() != nullptr) {
        player->Play(clip.Get()->name);
    }
}

// A template because it serves both ISameSeedParticle and engine::ParticleSystem, which are alike
// here just in having Play().
template <typename Vfx>
void Replay(Vfx* vfx) {
    if (vfx != nullptr) {
        vfx->Play();
    }
}

}  // namespace

void MergeResultWidget::Describe(engine::Schema<MergeResultWidget>& s) {
    s.Field("closeButton", &MergeResultWidget::closeButton);
    s.Field("levelStats", &MergeResultWidget::levelStats);
    s.Field("combatStats", &MergeResultWidget::combatStats);
    s.Field("successText", &MergeResultWidget::successText);
    s.Field("tapToContinue", &MergeResultWidget::tapToContinue);
    s.Field("headerText", &MergeResultWidget::headerText);
    s.Field("blueprint", &MergeResultWidget::blueprint);
    s.Field("stats", &MergeResultWidget::stats);
    s.Field("bonus", &MergeResultWidget::bonus);
    s.Field("bonusParent", &MergeResultWidget::bonusParent);
    s.Field("bonusDelay", &MergeResultWidget::bonusDelay);
    s.Field("resultItem", &MergeResultWidget::resultItem);
    s.Field("itemPreview_1", &MergeResultWidget::itemPreview_1);
    s.Field("itemPreview_2", &MergeResultWidget::itemPreview_2);
    s.Field("shineAnimation", &MergeResultWidget::shineAnimation);
    s.Field("resultShine", &MergeResultWidget::resultShine);
    s.Field("mergeVFX", &MergeResultWidget::mergeVFX);
    s.Field("starsVFX", &MergeResultWidget::starsVFX);
    s.Field("item_1_RotateArgs", &MergeResultWidget::item_1_RotateArgs);
    s.Field("item_2_RotateArgs", &MergeResultWidget::item_2_RotateArgs);
    s.Field("item_1_MoveArgs", &MergeResultWidget::item_1_MoveArgs);
    s.Field("item_2_MoveArgs", &MergeResultWidget::item_2_MoveArgs);
    s.Field("item_solo_MoveArgs", &MergeResultWidget::item_solo_MoveArgs);
    s.Field("resultScaleArgs", &MergeResultWidget::resultScaleArgs);
    s.Field("item_ShakeArgs", &MergeResultWidget::item_ShakeArgs);
    s.Field("panel_MoveArgs", &MergeResultWidget::panel_MoveArgs);
    s.Field("statsInfoAnimation", &MergeResultWidget::statsInfoAnimation);
    s.Field("statsInfoAnimationShow", &MergeResultWidget::statsInfoAnimationShow);
    s.Field("statsInfoAnimationIdle", &MergeResultWidget::statsInfoAnimationIdle);
    s.Field("bonusAnimation", &MergeResultWidget::bonusAnimation);
    s.Field("bonusShowAnimation", &MergeResultWidget::bonusShowAnimation);
}

void MergeResultWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &MergeResultWidget::ConstructResult);
}

// Clearing the old subscription first keeps a repeated injection from running OnCloseClicked twice
// per tap, which would skip two steps at once.
void MergeResultWidget::ConstructResult(IConfigsService& configsService,
                                        ILocalizationService& localization) {
    configsService_ = &configsService;
    localization_ = &localization;
    closeClicks_.Clear();
    if (Button* button = closeButton.Get()) {
        closeClicks_.Add(button->OnClick, [this] { OnCloseClicked(); });
    }
}

// Both conditions must hold: Epic at GradeI gives true, Epic at another grade gives false, and so
// does GradeI of a quality that is not in the list.
bool MergeResultWidget::BringsNewBonus(QualityGrade result) {
    return result.grade == Grade::GradeI &&
           std::find(grades.begin(), grades.end(), result.quality) != grades.end();
}

// Needs a non-null builder, which is dereferenced below without a check. selected[0] is the target
// and the entries after it are the ingredients.
void MergeResultWidget::Setup(std::shared_ptr<IMergeBuilder> mergeBuilder,
                              std::function<void()> onClose) {
    sequenceCompleted_ = false;
    resultShowed_ = false;
    statsShowed_ = false;
    statsDueNextFrame_ = false;
    mergeBuilder_ = std::move(mergeBuilder);
    onClose_ = std::move(onClose);
    // Tweens left from an earlier run must die before the panels are put back, or they would go on
    // moving them away from their start positions.
    KillAll();
    SetY(blueprint.Get(), 0.0F);
    SetY(stats.Get(), STATS_POSITION);
    if (engine::CanvasGroup* tap = tapToContinue.Get()) {
        // Kills by target, so a fade on this group that is not in tweenGroup_ cannot raise the
        // alpha again after the reset.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(tap));
        tap->SetAlpha(0.0F);
    }
    gameObject()->SetActive(true);
    // The header stays hidden until ShowStats has its text, and the bonus until ShowBonus finds
    // one to show.
    Show(headerText.Get(), false);
    if (engine::GameObject* parent = bonusParent.Get()) {
        parent->SetActive(false);
    }
    const ItemList& selected = mergeBuilder_->SelectedItems();
    if (ItemPreview* result = resultItem.Get(); result != nullptr && !selected.empty()) {
        result->Setup(selected[0].get(), false, false, 1);
    }
    if (ItemPreview* first = itemPreview_1.Get(); first != nullptr && selected.size() > 1) {
        first->Setup(selected[1].get(), false, false, 1);
    }
    // The count includes the target: two selected items mean one ingredient and AnimateOne, three
    // mean two ingredients and AnimateTwo. Ingredients past the second get no preview.
    if (selected.size() < 3) {
        AnimateOne();
        return;
    }
    if (ItemPreview* second = itemPreview_2.Get()) {
        second->Setup(selected[2].get(), false, false, 1);
    }
    AnimateTwo();
}

// Replaces whatever stage is running, so two stages never drive the same panels through sequence_.
// The callbacks added later capture this, hence the link to the widget's own Watch().
void MergeResultWidget::StartSequence() {
    sequence_.Kill();
    sequence_ = engine::TweenManager::Current().CreateSequence();
    sequence_.SetUpdate(true).SetLink(Watch());
}

void MergeResultWidget::AnimateOne() {
    StartSequence();
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().mergeResult);
    }
    Show(itemPreview_2.Get(), false);
    ItemPreview* result = resultItem.Get();
    ItemPreview* first = itemPreview_1.Get();
    // Without both previews there is nothing to fly, so the result comes up at once and the stats
    // still follow through Process.
    if (result == nullptr || first == nullptr) {
        ShowResult();
        return;
    }
    result->transform()->SetLocalScale({1.0F, 1.0F, 1.0F});
    if (engine::CanvasGroup* success = successText.Get()) {
        success->SetAlpha(0.0F);
    }
    Show(first, true);
    engine::Transform& moving = *first->transform();
    // An earlier AnimateTwo leaves this preview tilted by 20 degrees, so the rotation has to be
    // reset as well as the position.
    moving.SetLocalRotation(engine::Quaternion::identity);
    moving.SetLocalPosition(kSoloStart);
    engine::Tween shake =
        Unscaled(engine::DoShakePosition(moving, 2.0F, 10.0F, 20, 90.0F, true), moving);
    // The shake stays outside the sequence, so it runs during the hold; keeping it here lets
    // KillAll stop it when the player skips.
    Keep(shake);
    engine::Transform& grown = *result->transform();
    sequence_.Append(
        Unscaled(Eased(engine::DoLocalMove(moving, kMeetingPoint, Duration(item_solo_MoveArgs)),
                       item_solo_MoveArgs),
                 moving));
    // The target stays at full size until the ingredient arrives, then drops to zero so that the
    // result can grow from nothing in its place.
    sequence_.AppendCallback([&grown] { grown.SetLocalScale({0.0F, 0.0F, 0.0F}); });
    sequence_.Append(
        Unscaled(Eased(engine::DoScale(grown, 1.0F, Duration(resultScaleArgs)), resultScaleArgs),
                 grown)
            .OnStart([this] { ShowResult(); }));
    // Added at time 0, then pushed back by the hold prepended below, so it fires at 1.0 s, just as
    // the move begins. Prepending first would leave it at 0 and end the shake at once; a shake
    // still alive during the move would fight it for the same position.
    sequence_.InsertCallback(0.0F, [shake]() mutable { shake.Kill(); });
    sequence_.PrependInterval(kHoldSeconds);
}

// Same stages as AnimateOne, with two ingredients that also lean while they fly.
void MergeResultWidget::AnimateTwo() {
    StartSequence();
    if (ISounds* sounds = GetSounds()) {
        sounds->Play2D(sounds->Events().mergeResult);
    }
    ItemPreview* result = resultItem.Get();
    ItemPreview* first = itemPreview_1.Get();
    ItemPreview* second = itemPreview_2.Get();
    if (result == nullptr || first == nullptr || second == nullptr) {
        ShowResult();
        return;
    }
    result->transform()->SetLocalScale({1.0F, 1.0F, 1.0F});
    if (engine::CanvasGroup* success = successText.Get()) {
        success->SetAlpha(0.0F);
    }
    // Handles to both shakes, copied into the callback that ends them, because this local vector
    // is gone by the time it fires.
    std::vector<engine::Tween> shakes;
    const std::array<std::pair<ItemPreview*, engine::Vector3>, 2> starts{
        {{first, kFirstStart}, {second, kSecondStart}}};
    for (const auto& [preview, start] : starts) {
        Show(preview, true);
        engine::Transform& moving = *preview->transform();
        moving.SetLocalRotation(engine::Quaternion::identity);
        moving.SetLocalPosition(start);
        engine::Tween shake = Unscaled(
            Eased(engine::DoShakePosition(moving, 2.0F, 10.0F, 20, 90.0F, true), item_ShakeArgs),
            moving);
        Keep(shake);
        shakes.push_back(shake);
    }
    engine::Transform& one = *first->transform();
    engine::Transform& two = *second->transform();
    engine::Transform& grown = *result->transform();
    // The two turns and two moves are joined and run together. Their durations come from separate
    // settings, so the callback appended after them waits for the longest.
    sequence_.Append(Unscaled(
        Eased(engine::DoLocalRotate(one, {0.0F, 0.0F, kTiltDegrees}, Duration(item_1_RotateArgs)),
              item_1_RotateArgs),
        one));
    sequence_.Join(Unscaled(
        Eased(engine::DoLocalRotate(two, {0.0F, 0.0F, -kTiltDegrees}, Duration(item_2_RotateArgs)),
              item_2_RotateArgs),
        two));
    sequence_.Join(Unscaled(
        Eased(engine::DoLocalMove(one, kMeetingPoint, Duration(item_1_MoveArgs)), item_1_MoveArgs),
        one));
    sequence_.Join(Unscaled(
        Eased(engine::DoLocalMove(two, kMeetingPoint, Duration(item_2_MoveArgs)), item_2_MoveArgs),
        two));
    sequence_.AppendCallback([&grown] { grown.SetLocalScale({0.0F, 0.0F, 0.0F}); });
    // ShowResult runs as the growth starts, so the preview switches from the target to the merged
    // item while its scale is still zero.
    sequence_.Append(
        Unscaled(Eased(engine::DoScale(grown, 1.0F, Duration(resultScaleArgs)), resultScaleArgs),
                 grown)
            .OnStart([this] { ShowResult(); }));
    sequence_.InsertCallback(0.0F, [shakes]() mutable {
        for (engine::Tween& shake : shakes) {
            shake.Kill();
        }
    });
    sequence_.PrependInterval(kHoldSeconds);
}

// Reached from the animation, from SkipResult, or directly when a preview is missing. Setting
// resultShowed_ first means that the next tap skips the stats and does not repeat this stage.
void MergeResultWidget::ShowResult() {
    resultShowed_ = true;
    if (ItemPreview* result = resultItem.Get(); result != nullptr && mergeBuilder_ != nullptr) {
        // The preview keeps a pointer: the widget holds what it shows.
        shownResult_ = mergeBuilder_->GetResultItem();
        if (shownResult_ != nullptr) {
            result->Setup(shownResult_.get(), false, false, 1);
        }
    }
    if (engine::CanvasGroup* success = successText.Get()) {
        Keep(engine::DoFade(*success, 1.0F, 0.5F).SetUpdate(true).SetLink(success->Watch()));
    }
    Show(itemPreview_1.Get(), false);
    Show(itemPreview_2.Get(), false);
    Replay(mergeVFX.Get());
    PlayClip(shineAnimation.Get(), resultShine);
    Replay(starsVFX.Get());
    PlayClip(statsInfoAnimation.Get(), statsInfoAnimationIdle);
    // ShowStats kills the current sequence, and this method may be running inside one of that
    // sequence's callbacks, so the start is left to Process.
    statsDueNextFrame_ = true;
}

void MergeResultWidget::Process() {
    if (statsDueNextFrame_) {
        // Cleared before the call so that one result starts the stats stage once.
        statsDueNextFrame_ = false;
        if (!statsShowed_) {
            ShowStats(false);
        }
    }
}

// Slides both panels and fills in the header. With instant set, the later steps are left out,
// because SkipStats does them itself.
void MergeResultWidget::ShowStats(bool instant) {
    StartSequence();
    if (engine::RectTransform* panel = blueprint.Get()) {
        sequence_.Append(Unscaled(
            Eased(engine::DoAnchorPosY(*panel, BLUEPRINT_POSITION, kSlideSeconds), panel_MoveArgs),
            *panel));
    }
    // Joined to the blueprint slide, so both take the same 0.5 s: the blueprint goes from 0 to 386
    // while the stats go from -973 to -24.
    if (engine::RectTransform* panel = stats.Get()) {
        sequence_.Join(Unscaled(
            Eased(engine::DoAnchorPosY(*panel, STATS_END_POSITION, kSlideSeconds), panel_MoveArgs),
            *panel));
    }
    sequence_.AppendCallback(
        [this] { PlayClip(statsInfoAnimation.Get(), statsInfoAnimationShow); });
    const std::shared_ptr<IItem> merged =
        mergeBuilder_ != nullptr ? mergeBuilder_->GetResultItem() : nullptr;
    engine::Text* header = headerText.Get();
    // The header takes the merged item's localized name and its quality's text colour; when no
    // visuals are found, the previous colour stays.
    if (header != nullptr && merged != nullptr && merged->ItemConfig() != nullptr) {
        header->SetText(localization_->GetLocalizedString(merged->ItemConfig()->Name()));
        const DatabaseConfig* database = configsService_->Database().get();
        const DecorationConfig* decoration =
            database != nullptr ? database->decorationConfig.Get() : nullptr;
        if (const GradeVisuals* visuals =
                decoration != nullptr ? decoration->GetGradeVisuals(merged->Quality()) : nullptr) {
            header->SetColor(visuals->textColor);
        }
        header->gameObject()->SetActive(true);
    }
    if (!instant) {
        if (header != nullptr) {
            engine::Transform& punched = *header->transform();
            sequence_.Append(Unscaled(
                engine::DoPunchScale(punched, {0.1F, 0.1F, 0.1F}, 0.2F, 10, 1.0F), punched));
        }
        // statsShowed_ turns true here, not when the stage starts, so a tap during the slide still
        // goes to SkipStats. From here on a tap closes the widget, even if the bonus has not
        // appeared yet.
        sequence_.AppendCallback([this] {
            FillStats(false);
            statsShowed_ = true;
        });
        if (MergeStatsWidget* line = combatStats.Get()) {
            engine::Transform& scaled = *line->transform();
            sequence_.Append(Unscaled(
                engine::DoScale(scaled, 1.0F, 0.35F).SetEase(engine::Ease::OutBack), scaled));
        }
        // Leaves time to read the stat lines, 0.5 s by default, before the bonus draws the eye.
        sequence_.AppendInterval(bonusDelay);
        sequence_.AppendCallback([this] { ShowBonus(); });
        sequence_.AppendCallback([this] { FadeTapToContinue(2.0F); });
    }
    // Set once the sequence is built, not once it has played; statsShowed_ is what holds back
    // closing in the meantime.
    sequenceCompleted_ = true;
}

// A result that is not Equipment makes the cast null and returns early, which leaves bonusParent
// inactive as Setup put it. The view is filled before its parent is activated, so old content does
// not flash up.
void MergeResultWidget::ShowBonus() {
    const std::shared_ptr<IItem> merged =
        mergeBuilder_ != nullptr ? mergeBuilder_->GetResultItem() : nullptr;
    const auto* piece = dynamic_cast<const Equipment*>(merged.get());
    if (piece == nullptr || piece->Config() == nullptr || !BringsNewBonus(piece->Quality())) {
        return;
    }
    if (EquipmentBonusView* view = bonus.Get()) {
        view->ShowResultAfix(*piece->Config(), piece->Quality());
    }
    if (engine::GameObject* parent = bonusParent.Get()) {
        parent->SetActive(true);
    }
    PlayClip(bonusAnimation.Get(), bonusShowAnimation);
}

// Compares from the first selected item, the target, so the selection must still be in the builder
// when this runs.
void MergeResultWidget::FillStats(bool instant) {
    const ItemList* selected = mergeBuilder_ != nullptr ? &mergeBuilder_->SelectedItems() : nullptr;
    if (selected == nullptr || selected->empty() || configsService_ == nullptr) {
        return;
    }
    const IItem& target = *selected->front();
    // These live on the stack, and passing their addresses works because MergeStatsWidget::Setup
    // reads the values during the call and keeps no pointer.
    const EquipmentMergeStats level(target, EquipmentStats::Level, *configsService_,
                                    *localization_);
    const EquipmentMergeStats combat(target, EquipmentStats::Stats, *configsService_,
                                     *localization_);
    if (MergeStatsWidget* line = levelStats.Get()) {
        line->Setup(&level, instant);
    }
    if (MergeStatsWidget* line = combatStats.Get()) {
        line->Setup(&combat, instant);
    }
}

// The hint waits 2 s after a full playback but 0.5 s after a skip, then fades in over 1 s. It is
// kept apart from sequence_, so killing a sequence does not stop it.
void MergeResultWidget::FadeTapToContinue(float delay) {
    if (engine::CanvasGroup* tap = tapToContinue.Get()) {
        Keep(
            engine::DoFade(*tap, 1.0F, 1.0F).SetDelay(delay).SetUpdate(true).SetLink(tap->Watch()));
    }
}

// Handles pile up in tweenGroup_ through Keep, so the list is emptied here as well as killed.
void MergeResultWidget::KillAll() {
    sequence_.Kill();
    for (engine::Tween& tween : tweenGroup_) {
        tween.Kill();
    }
    tweenGroup_.clear();
}

// KillAll must come before ShowResult, which starts a new success fade that would otherwise be
// killed too. The panels jump to their end positions, so the slides that ShowStats adds later
// cover no distance.
void MergeResultWidget::SkipResult() {
    KillAll();
    SetY(stats.Get(), STATS_END_POSITION);
    SetY(blueprint.Get(), BLUEPRINT_POSITION);
    // The killed sequence may have left the result at zero or partly grown.
    if (ItemPreview* result = resultItem.Get()) {
        result->transform()->SetLocalScale({1.0F, 1.0F, 1.0F});
    }
    ShowResult();
}

// Jumps to the end of the stats stage. Clearing the pending flag covers a tap that lands between
// ShowResult and the next Process.
void MergeResultWidget::SkipStats() {
    sequence_.Kill();
    statsDueNextFrame_ = false;
    // Called for its header text and for sequenceCompleted_; the slides it queues are killed right
    // after and replaced by the final positions.
    ShowStats(true);
    sequence_.Kill();
    SetY(blueprint.Get(), BLUEPRINT_POSITION);
    SetY(stats.Get(), STATS_END_POSITION);
    // The combat line's scale-in is among the steps left out, so its final size is set by hand.
    if (MergeStatsWidget* line = combatStats.Get()) {
        line->transform()->SetLocalScale({1.0F, 1.0F, 1.0F});
    }
    FillStats(true);
    FadeTapToContinue(0.5F);
    statsShowed_ = true;
}

void MergeResultWidget::OnCloseClicked() {
    if (IUIManager* ui = GetUIManager()) {
        if (HeaderDialog* header = ui->GetDialog<HeaderDialog>();
            header != nullptr && header->IsActive()) {
            header->PopCurrencies();
        }
    }
    // A player who taps from the start needs three taps: SkipResult, SkipStats, then close. One
    // who watches until the stats are filled needs one.
    if (!resultShowed_) {
        SkipResult();
    } else if (!statsShowed_) {
        SkipStats();
    } else if (sequenceCompleted_) {
        // Stops a tap hint that is still waiting or fading before the widget is hidden. The
        // callback comes last, so it finds the widget already inactive.
        KillAll();
        gameObject()->SetActive(false);
        if (onClose_) {
            onClose_();
        }
    }
}

}  // namespace game
