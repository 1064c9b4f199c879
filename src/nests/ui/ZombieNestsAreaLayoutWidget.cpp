/*
 * Drives the nests map's row of area cards: a previous, a current and a next card from a pool,
 * with the dialog's one enter-level panel placed on the playable level. Each setup starts a
 * sequence that cancels the one before. The regular, level-completed and area-completed setups
 * load cards first; auto-completion works on the cards already there. A finished area ends with
 * the row sliding on by one card. A flag in the save record tells whether the last completion
 * still has its dissolve to play.
 */
#include "nests/ui/ZombieNestsAreaLayoutWidget.h"

#include <string>
#include <utility>
#include <vector>

#include "assets/pools/IUiPool.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/curtains/ILoadingCurtain.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsLevels.h"
#include "nests/ui/ZombieNestsAreaParticleBurst.h"
#include "nests/ui/ZombieNestsAreaWidget.h"
#include "nests/ui/ZombieNestsEnterLevelWidget.h"
#include "nests/ui/ZombieNestsLevelWidget.h"
#include "nests/ui/ZombieNestsMapAnimation.h"
#include "nests/ui/ZombieNestsMapDialog.h"
#include "persistence/records/ZombieNestsData.h"

namespace game {
namespace {

// The map's close and piggy-bank buttons stay locked while an area's sequence runs, and come
// back however it ends (a closed map cancels it).
class MapButtonsLock {
public:
    // Null is accepted: the map is looked up through the Ref at each change, and a missing one is
    // skipped both when locking and when unlocking.
    explicit MapButtonsLock(ZombieNestsMapDialog* map) : map_(map) { Set(false); }
    ~MapButtonsLock() { Set(true); }
    // A copy would unlock the buttons a first time when it goes, while the sequence is still
    // running.
    MapButtonsLock(const MapButtonsLock&) = delete;
    MapButtonsLock& operator=(const MapButtonsLock&) = delete;

private:
    void Set(bool interactive) {
        if (ZombieNestsMapDialog* map = map_.Get()) {
            map->SetCloseButtonInteractive(interactive);
            map->SetPiggyBankButtonInteractive(interactive);
        }
    }
    engine::Ref<ZombieNestsMapDialog> map_;
};

// Marks an area completed when the sequence that completes it ends.
class AreaRecord {
public:
    AreaRecord(IZombieNestsLevels& levels, int area) : levels_(levels), area_(area) {}
    // Runs on a normal end and also when an exception leaves the sequence, so the levels service
    // must outlive the coroutine.
    ~AreaRecord() { levels_.CompleteArea(area_); }
    AreaRecord(const AreaRecord&) = delete;
    AreaRecord& operator=(const AreaRecord&) = delete;

private:
    IZombieNestsLevels& levels_;
    int area_;
};

// Gives 0 for a missing card or one without a rect, so callers can compute positions without
// checking first.
float WidthOf(const ZombieNestsAreaWidget* widget) {
    const engine::RectTransform* rect = widget != nullptr ? widget->GetRectTransform() : nullptr;
    return rect != nullptr ? rect->Size().x : 0.0F;
}

}  // namespace

ZombieNestsAreaLayoutWidget::ZombieNestsAreaLayoutWidget() = default;
ZombieNestsAreaLayoutWidget::~ZombieNestsAreaLayoutWidget() = default;

void ZombieNestsAreaLayoutWidget::Describe(engine::Schema<ZombieNestsAreaLayoutWidget>& s) {
    using L = ZombieNestsAreaLayoutWidget;
    s.Field("areasContainer", &L::areasContainer);
    s.Field("comingSoonTarget", &L::comingSoonTarget);
    s.Field("comingSoonHolder", &L::comingSoonHolder);
    s.Field("comingSoonText", &L::comingSoonText);
    s.Field("particleBurst", &L::particleBurst);
    s.Field("contentFocusCurve", &L::contentFocusCurve);
    s.Field("areasFocusCurve", &L::areasFocusCurve);
    s.Field("greenGooAnimationCurve", &L::greenGooAnimationCurve);
    s.Field("greenGooFlashCurve", &L::greenGooFlashCurve);
    s.Field("areaTextAnimationPlayer", &L::areaTextAnimationPlayer);
    s.Field("textFadeOutClip", &L::textFadeOutClip);
    s.Field("textFadeInClip", &L::textFadeInClip);
    s.Field("areaMoveDuration", &L::areaMoveDuration);
    s.Field("waterDissolveDuration", &L::waterDissolveDuration);
    s.Field("showLockedHolderDelay", &L::showLockedHolderDelay);
    s.Field("scrollOffset", &L::scrollOffset);
    s.Field("waterDissolveSound", &L::waterDissolveSound);
}

void ZombieNestsAreaLayoutWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ZombieNestsAreaLayoutWidget::Construct);
}

void ZombieNestsAreaLayoutWidget::Construct(IZombieNestsCoreFacade& zombieNestsCoreFacade,
                                            IUiPool& uiPool, UIManagerProvider& uiManagerProvider,
                                            ILoadingCurtain& loadingCurtain,
                                            ILocalizationService& localizationService) {
    core_ = &zombieNestsCoreFacade;
    uiPool_ = &uiPool;
    uiManagerProvider_ = &uiManagerProvider;
    loadingCurtain_ = &loadingCurtain;
    localization_ = &localizationService;
    // Made here because it needs the injected provider. It is created together with core_, so the
    // check of core_ at the start of each setup covers it as well, until OnDestroy drops it.
    animations_ = std::make_unique<ZombieNestsMapAnimation>(uiManagerProvider, GetSounds());
}

void ZombieNestsAreaLayoutWidget::OnDestroy() {
    // Cancelled before the animations are dropped, because the sequences call into them.
    sequence_.Cancel();
    animations_.reset();
    Widget::OnDestroy();
}

// Cancels the running sequence before replacing its source; otherwise two sequences would move the
// same cards. Each sequence passes the returned token to its waits, so a later setup ends it
// there.
engine::CancellationToken ZombieNestsAreaLayoutWidget::BeginSequence() {
    sequence_.Cancel();
    sequence_ = engine::CancellationTokenSource();
    return sequence_.Token();
}

void ZombieNestsAreaLayoutWidget::CancelSequence() {
    sequence_.Cancel();
}

// Looks the dialog up at each call instead of keeping it, so callers must check for null every
// time.
ZombieNestsMapDialog* ZombieNestsAreaLayoutWidget::MapDialog() const {
    IUIManager* ui = uiManagerProvider_ != nullptr ? uiManagerProvider_->UIManager : nullptr;
    return ui != nullptr ? ui->GetDialog<ZombieNestsMapDialog>() : nullptr;
}

// The sequences treat the level before this one as the last completed level. There is no check of
// core_ here, so callers need injection to have happened.
int ZombieNestsAreaLayoutWidget::CurrentLevel() const {
    return core_->Levels().GetLastUncompletedLevelNumber();
}

ZombieNestsLevelWidget* ZombieNestsAreaLayoutWidget::GetLevelWidget(
    const ZombieNestsAreaWidget* areaWidget, int level) const {
    if (areaWidget == nullptr || core_ == nullptr) {
        return nullptr;
    }
    const int perArea = core_->Levels().GetAreaNestsCount();
    if (perArea <= 0) {
        return nullptr;
    }
    // Level numbers start at 1 and run on through the areas. With 5 levels per area, level 7 gives
    // slot 2 and index 1, while level 10 leaves 0, is turned into slot 5 and gives index 4. The
    // level's area is not compared with the card, so the caller has to pass the right card.
    int slot = level % perArea;
    if (slot == 0) {
        slot = perArea;
    }
    return areaWidget->LevelWidget(slot - 1);
}

// ----- the sequences -----

engine::Task<void> ZombieNestsAreaLayoutWidget::SetupRegular(int areaNumber) {
    if (core_ == nullptr) {
        co_return;
    }
    const engine::CancellationToken token = BeginSequence();
    co_await SetupAreaWidgets(areaNumber, token);
    co_await ShowRegular(token);
}

// Expects the cards to be set up and runs under the caller's token, so SetupLevelCompleted can
// also end with it without starting another sequence. When all levels are completed it shows the
// coming-soon view and leaves the enter panel alone.
engine::Task<void> ZombieNestsAreaLayoutWidget::ShowRegular(engine::CancellationToken token) {
    if (core_->Levels().IsAllLevelsCompleted()) {
        ShowUnplayableArea(true);
        co_return;
    }
    ZombieNestsLevelWidget* enterOn = GetLevelWidget(CurrentAreaWidget(), CurrentLevel());
    if (ZombieNestsAreaWidget* current = CurrentAreaWidget()) {
        co_await animations_->PlayLockedHoldersAppearing(*current, 0.0F, token);
    }
    HideLevelWidgets(enterOn);
    ShowEnterWidgetAt(enterOn);
    if (enterOn != nullptr) {
        animations_->ShowEnterWidget();
        enterOn->SetLockShown(false);
    }
    // Not awaited, so the scroll below starts without waiting for the idle animation; the token
    // still ties it to this sequence.
    animations_->PlayWidgetIdleAnimation(token).Forget();
    animations_->ScrollToLastCompletedLevel(scrollOffset, contentFocusCurve, true, nullptr);
}

engine::Task<void> ZombieNestsAreaLayoutWidget::SetupLevelCompleted(int areaNumber,
                                                                    bool startScrollFromTop) {
    if (core_ == nullptr) {
        co_return;
    }
    const engine::CancellationToken token = BeginSequence();
    co_await SetupAreaWidgets(areaNumber, token);
    const int level = CurrentLevel();
    const int perArea = core_->Levels().GetAreaNestsCount();
    // With 5 levels per area, area 2 holds levels 6 to 10. If the current level is 6, the
    // completed one is 5, and 5 <= 5 takes this branch; if it is 7, level 6 lies on this card and
    // the sequence goes on to its dissolve.
    if (level - 1 <= perArea * (areaNumber - 1)) {
        // The completed level lies on an earlier area's card (its area was marked before the
        // map showed it): nothing of it is on this card to dissolve.
        core_->Saves().GetZombieNestsSaveData().LastLevelCompletionProcessed = true;
        co_await ShowRegular(token);
        co_return;
    }
    if (ZombieNestsAreaWidget* current = CurrentAreaWidget()) {
        co_await animations_->PlayLockedHoldersAppearing(*current, 0.0F, token);
    }
    // Both lookups use the current card, so the next level must lie in the same area: with 5 per
    // area, completed level 8 and next level 9 are slots 3 and 4. The end of an area belongs to
    // SetupAreaCompleted.
    ZombieNestsLevelWidget* completed = GetLevelWidget(CurrentAreaWidget(), level - 1);
    ZombieNestsLevelWidget* next = GetLevelWidget(CurrentAreaWidget(), level);
    ShowEnterWidgetAt(next);
    HideLevelWidgets(completed);
    if (completed != nullptr) {
        completed->SetLockShown(false);
    }
    ScrollToLastCompletedLevel(startScrollFromTop);
    // The burst and the dissolve would otherwise play behind the loading curtain.
    co_await WaitForCurtain(token);
    if (ZombieNestsAreaParticleBurst* burst = particleBurst.Get(); burst && completed) {
        burst->PlayOnLevelCompletion(completed->transform()->Position());
    }
    // The two run side by side, and the sequence ends when both have.
    co_await engine::WhenAll(PlayWaterDissolve(level - 1, token),
                             UnlockAfterHalfDissolve(next, token));
}

// Opens the next level while the completed one is still dissolving: a dissolve duration of 2 gives
// a delay of 1. The delay is the same when the dissolve itself was skipped.
engine::Task<void> ZombieNestsAreaLayoutWidget::UnlockAfterHalfDissolve(
    ZombieNestsLevelWidget* next, engine::CancellationToken token) {
    // The plain pointer is kept across the wait, during which the card may go. The watch has to be
    // taken before the wait, while the widget surely exists, and is asked before the pointer is
    // used again.
    const engine::LifetimeWatch alive = next != nullptr ? next->Watch() : engine::LifetimeWatch{};
    co_await engine::DelayRealtime(waterDissolveDuration * 0.5F, token);
    if (next == nullptr || alive.Expired()) {
        co_return;
    }
    animations_->ShowEnterWidget();
    next->SetLockShown(false);
    animations_->PlayWidgetUnlockAnimation(token).Forget();
}

engine::Task<void> ZombieNestsAreaLayoutWidget::SetupAreaCompleted(int areaNumber,
                                                                   bool startFromTop) {
    if (core_ == nullptr) {
        co_return;
    }
    const engine::CancellationToken token = BeginSequence();
    co_await SetupAreaWidgets(areaNumber, token);
    if (ZombieNestsAreaWidget* current = CurrentAreaWidget()) {
        co_await animations_->PlayLockedHoldersAppearing(*current, 0.0F, token);
    }
    // The area's levels are completed by now, so the current level is the first of the next area:
    // with 5 per area and area 2 done, 11 - 1 = 10, the last slot of this card.
    const int last = CurrentLevel() - 1;
    ZombieNestsLevelWidget* completed = GetLevelWidget(CurrentAreaWidget(), last);
    // Held until the coroutine ends, so it covers the dissolve and the slide. Taken after the
    // cards are loaded, it leaves the buttons usable during loading.
    const MapButtonsLock locked(MapDialog());
    if (completed != nullptr) {
        completed->SetLockShown(false);
    }
    HideLevelWidgets(completed);
    ScrollToLastCompletedLevel(startFromTop);
    co_await WaitForCurtain(token);
    if (ZombieNestsAreaParticleBurst* burst = particleBurst.Get()) {
        burst->PlayOnAreaCompleted(GetLastCompletedLevelPosition());
    }
    co_await PlayWaterDissolve(last, token);
    co_await SwitchToNextArea(areaNumber, token);
}

engine::Task<void> ZombieNestsAreaLayoutWidget::SetupAutoCompleteArea(int areaNumber) {
    if (core_ == nullptr) {
        co_return;
    }
    IZombieNestsLevels& levels = core_->Levels();
    const engine::CancellationToken token = BeginSequence();
    ZombieNestsMapDialog* map = MapDialog();
    // The panel stands on a level that is about to be completed. The switch to the next area
    // places it again if a level is left to play.
    if (ZombieNestsEnterLevelWidget* enter = map != nullptr ? map->EnterLevelWidget() : nullptr) {
        enter->gameObject()->SetActive(false);
    }
    // However the sequence ends (a closed map cuts it short) the area is recorded, after the
    // buttons come back.
    const AreaRecord record(levels, areaNumber);
    // Has to stay below the record: locals are destroyed in reverse order, so swapping the two
    // would record the area before the buttons are unlocked.
    const MapButtonsLock locked(map);
    const int perArea = levels.GetAreaNestsCount();
    std::vector<engine::Task<void>> dissolves;
    for (int i = 1; i <= perArea; ++i) {
        // With 5 levels per area, area 3 covers 5 * 2 + 1 = 11 to 15.
        const int level = perArea * (areaNumber - 1) + i;
        levels.CompleteLevel(level);
        dissolves.push_back(PlayWaterDissolve(level, token));
    }
    if (ZombieNestsAreaParticleBurst* burst = particleBurst.Get()) {
        burst->PlayOnAutoCompletion();
    }
    co_await engine::WhenAll(std::move(dissolves));
    co_await SwitchToNextArea(areaNumber, token);
}

void ZombieNestsAreaLayoutWidget::PoolAreaWidgets() {
    // Cancelled first, so that no running sequence goes on to move cards already back in the pool.
    CancelSequence();
    PutBack(previous_);
    PutBack(current_);
    PutBack(next_);
}

// ----- the steps -----

engine::Task<ZombieNestsAreaWidget*> ZombieNestsAreaLayoutWidget::TakeAreaWidget(
    int areaNumber, engine::CancellationToken token) {
    const std::string address(
        ui_pool::ZombieNestAreaWidget(core_->Levels().CalculateAreaWidgetNumber(areaNumber)));
    ZombieNestsAreaWidget* widget = co_await uiPool_->Take<ZombieNestsAreaWidget>(address, token);
    // The card can arrive after the sequence was cancelled. No member holds it yet, so it is put
    // back here before the exception leaves; otherwise nobody would return it.
    if (token.IsCancellationRequested()) {
        PutBack(widget);
        token.ThrowIfCancellationRequested();
    }
    if (widget == nullptr) {
        engine::log::Error("ZombieNestsAreaLayoutWidget: the area card \"" + address +
                           "\" did not load; the map shows no area " + std::to_string(areaNumber));
        co_return nullptr;
    }
    const int perArea = core_->Levels().GetAreaNestsCount();
    // Too few level widgets is logged but not fatal: the card is still returned and used for the
    // levels it has.
    if (widget->LevelCount() < perArea) {
        engine::log::Error("ZombieNestsAreaLayoutWidget: the area card \"" + address + "\" holds " +
                           std::to_string(widget->LevelCount()) + " level widgets, an area has " +
                           std::to_string(perArea) + "; its missing levels are not shown");
    }
    co_return widget;
}

void ZombieNestsAreaLayoutWidget::SetWidgetPosition(ZombieNestsAreaWidget* widget, float x,
                                                    float y) {
    if (widget == nullptr) {
        return;
    }
    // A pooled card may still carry the position, rotation and scale of its last use, so all three
    // are reset under the new parent before x and y are applied in the container's space.
    engine::Transform* moved = widget->transform();
    moved->SetParent(areasContainer.Get(), false);
    moved->SetLocalPosition(engine::Vector3::zero);
    moved->SetLocalRotation(engine::Quaternion::identity);
    moved->SetLocalScale(engine::Vector3::one);
    moved->SetLocalPosition({x, y, 0.0F});
}

engine::Task<void> ZombieNestsAreaLayoutWidget::PopulateAreaWidgets(
    int areaNumber, engine::CancellationToken token) {
    // Cards an earlier setup left on the map go back first.
    PutBack(previous_);
    PutBack(current_);
    PutBack(next_);
    // Held as soon as taken, so a cancelled setup puts back what it took.
    previous_ = co_await TakeAreaWidget(areaNumber - 1, token);
    current_ = co_await TakeAreaWidget(areaNumber, token);
    next_ = co_await TakeAreaWidget(areaNumber + 1, token);
    // The current card's width spaces the whole row: a width of 1000 puts the cards at -1000, 0
    // and 1000. Without a current card the width is 0 and the neighbours land in the middle.
    const float width = WidthOf(current_.Get());
    SetWidgetPosition(previous_.Get(), -width, 0.0F);
    SetWidgetPosition(current_.Get(), 0.0F, 0.0F);
    SetWidgetPosition(next_.Get(), width, 0.0F);
}

engine::Task<void> ZombieNestsAreaLayoutWidget::SetupAreaWidgets(int areaNumber,
                                                                 engine::CancellationToken token) {
    // The neighbours are read only after this, since it replaces all three cards. The previous
    // card then hides its completed levels, and the next one is restored because a pooled card may
    // still have levels hidden from earlier use.
    co_await PopulateAreaWidgets(areaNumber, token);
    RefreshAreaLevelText(areaNumber);
    if (ZombieNestsAreaWidget* previous = PreviousAreaWidget()) {
        previous->HideCompletedLevels();
    }
    if (ZombieNestsAreaWidget* next = NextAreaWidget()) {
        next->RestoreLevelWidgets();
    }
}

void ZombieNestsAreaLayoutWidget::RefreshAreaLevelText(int areaNumber) {
    ZombieNestsMapDialog* map = MapDialog();
    engine::Text* title = map != nullptr ? map->AreaLevelText() : nullptr;
    if (title == nullptr || localization_ == nullptr) {
        return;
    }
    TextValues values;
    values[0] = std::to_string(areaNumber);
    title->SetText(localization_->GetLocalizedString(kAreaTitle, values));
}

engine::Task<void> ZombieNestsAreaLayoutWidget::PlayAreaTextTransition(
    int areaNumber, engine::CancellationToken token) {
    co_await animations_->PlayAreaTextTransition(areaTextAnimationPlayer.Get(), textFadeOutClip,
                                                 token);
    // The title changes between the two clips, after the old one has faded out. areaNumber is the
    // area being left, hence the + 1.
    RefreshAreaLevelText(areaNumber + 1);
    co_await animations_->PlayAreaTextTransition(areaTextAnimationPlayer.Get(), textFadeInClip,
                                                 token);
}

void ZombieNestsAreaLayoutWidget::ScrollToLastCompletedLevel(bool startFromTop) {
    const ZombieNestsLevelWidget* completed =
        GetLevelWidget(CurrentAreaWidget(), CurrentLevel() - 1);
    const engine::RectTransform* target =
        completed != nullptr ? completed->GetRectTransform() : nullptr;
    // Other callers pass a null target to the animation when they have no completed level to aim
    // at. Here a missing widget means no scroll at all, so the null is not passed on.
    if (target != nullptr) {
        animations_->ScrollToLastCompletedLevel(scrollOffset, contentFocusCurve, startFromTop,
                                                target);
    }
}

engine::Task<void> ZombieNestsAreaLayoutWidget::PlayWaterDissolve(int level,
                                                                  engine::CancellationToken token) {
    ZombieNestsData& nests = core_->Saves().GetZombieNestsSaveData();
    // The flag lives in the save record, so showing the map again after the same completion skips
    // the dissolve.
    if (nests.LastLevelCompletionProcessed) {
        co_return;
    }
    // Set by the first dissolve after a completion, so each completed level dissolves once.
    nests.LastLevelCompletionProcessed = true;
    // The flag is set before this lookup, so a missing widget or a cancelled animation does not
    // leave the dissolve waiting for the next time.
    if (ZombieNestsLevelWidget* widget = GetLevelWidget(CurrentAreaWidget(), level)) {
        co_await animations_->PlayWaterDissolve(*widget, waterDissolveDuration,
                                                greenGooAnimationCurve, greenGooFlashCurve,
                                                waterDissolveSound, token);
    }
}

engine::Task<void> ZombieNestsAreaLayoutWidget::SwitchToNextArea(int areaNumber,
                                                                 engine::CancellationToken token) {
    // The row moves on by one card, so the area after the next one is needed as the new neighbour:
    // leaving area 3, cards 2, 3 and 4 are joined by card 5.
    ZombieNestsAreaWidget* added = co_await TakeAreaWidget(areaNumber + 2, token);
    const ZombieNestsAreaWidget* current = CurrentAreaWidget();
    const float width = WidthOf(current);
    const engine::Vector3 at =
        current != nullptr ? current->transform()->LocalPosition() : engine::Vector3::zero;
    const int level = CurrentLevel();
    // With the current card at 0 and a width of 1000, the new card waits at 2000, right behind the
    // next card at 1000, so the four can slide as one row.
    SetWidgetPosition(added, at.x + 2.0F * width, at.y);
    // Not awaited, so the title changes while the cards slide.
    PlayAreaTextTransition(areaNumber, token).Forget();
    std::vector<ZombieNestsAreaWidget*> sliding{PreviousAreaWidget(), CurrentAreaWidget(),
                                                NextAreaWidget(), added};
    co_await animations_->SwitchToNextArea(std::move(sliding), areaMoveDuration, areasFocusCurve,
                                           token);
    if (core_->Levels().IsAllLevelsCompleted()) {
        ShowUnplayableArea(false);
        // The cards are shifted after the last area too, so current_ is again the card that slid
        // into view.
        ReassignAreaWidgets(added);
        co_return;
    }
    co_await ShowNextPlayableArea(level, added, token);
}

engine::Task<void> ZombieNestsAreaLayoutWidget::ShowNextPlayableArea(
    int level, ZombieNestsAreaWidget* newWidget, engine::CancellationToken token) {
    // The area that slid into view is still held as next_ until ReassignAreaWidgets runs at the
    // end, so the level is looked up on that card: with 5 per area, level 11 is its first slot.
    // Reassigning earlier would make these lookups hit the card beyond it.
    ZombieNestsLevelWidget* enterOn = GetLevelWidget(NextAreaWidget(), level);
    ShowEnterWidgetAt(enterOn);
    animations_->ScrollToLastCompletedLevel(scrollOffset, contentFocusCurve, false, nullptr);
    if (ZombieNestsAreaWidget* next = NextAreaWidget()) {
        co_await animations_->PlayLockedHoldersAppearing(*next, showLockedHolderDelay, token);
    }
    if (enterOn != nullptr) {
        animations_->ShowEnterWidget();
        enterOn->SetLockShown(false);
        animations_->PlayWidgetUnlockAnimation(token).Forget();
    }
    ReassignAreaWidgets(newWidget);
}

// Used when no level is left to enter: the scroll aims at the coming-soon target instead of a
// level, and a missing holder or text is skipped.
void ZombieNestsAreaLayoutWidget::ShowUnplayableArea(bool startFromTop) {
    animations_->ScrollToLastCompletedLevel(scrollOffset, contentFocusCurve, startFromTop,
                                            comingSoonTarget.Get());
    if (engine::GameObject* holder = comingSoonHolder.Get()) {
        holder->SetActive(true);
    }
    if (engine::Text* text = comingSoonText.Get(); text != nullptr && localization_ != nullptr) {
        text->SetText(localization_->GetLocalizedString(kComingSoon, {}));
    }
}

// Only places the panel; callers start its appearance through the animations afterwards. World
// positions are used, so the panel and the way point need not share a parent.
void ZombieNestsAreaLayoutWidget::ShowEnterWidgetAt(const ZombieNestsLevelWidget* level) {
    ZombieNestsMapDialog* map = MapDialog();
    ZombieNestsEnterLevelWidget* enter = map != nullptr ? map->EnterLevelWidget() : nullptr;
    if (enter == nullptr) {
        return;
    }
    const engine::Transform* point = level != nullptr ? level->EntryWidgetWayPoint() : nullptr;
    if (point == nullptr) {
        // No such slot on this card: no level to show the panel on.
        enter->gameObject()->SetActive(false);
        return;
    }
    enter->transform()->SetPosition(point->Position());
}

// Works in slot order and stops at upTo, which stays visible: with upTo in slot 3, slots 1 and 2
// hide their completed levels. If upTo is a widget from elsewhere, the whole card is gone through;
// a null upTo stops at the first empty slot.
void ZombieNestsAreaLayoutWidget::HideLevelWidgets(const ZombieNestsLevelWidget* upTo) {
    const ZombieNestsAreaWidget* current = CurrentAreaWidget();
    if (current == nullptr) {
        return;
    }
    for (const engine::Ref<ZombieNestsLevelWidget>& slot : current->LevelWidgets()) {
        ZombieNestsLevelWidget* widget = slot.Get();
        if (widget == upTo) {
            return;
        }
        if (widget != nullptr) {
            widget->HideCompletedLevels();
        }
    }
}

void ZombieNestsAreaLayoutWidget::ReassignAreaWidgets(ZombieNestsAreaWidget* newWidget) {
    if (ZombieNestsAreaWidget* previous = PreviousAreaWidget()) {
        // Undoes the hiding before the card goes back to the pool, so its next user gets it with
        // its levels restored.
        previous->RestoreLevelWidgets();
    }
    PutBack(previous_);
    // Shifts the row by one: cards 2, 3 and 4 with new card 5 become 3, 4 and 5. The order
    // matters, since assigning from the other end would overwrite a card before it was handed on.
    // A null new card leaves next_ empty.
    previous_ = current_;
    current_ = next_;
    next_ = newWidget;
}

engine::Vector3 ZombieNestsAreaLayoutWidget::GetLastCompletedLevelPosition() const {
    const ZombieNestsLevelWidget* completed =
        GetLevelWidget(CurrentAreaWidget(), CurrentLevel() - 1);
    // Without a widget for that level, the burst plays at this layout's own position.
    return completed != nullptr ? completed->transform()->Position() : transform()->Position();
}

engine::Task<void> ZombieNestsAreaLayoutWidget::WaitForCurtain(engine::CancellationToken token) {
    // Copied to a local so the waiting condition captures the curtain and not this widget. With no
    // curtain, or one already hidden, the wait is skipped.
    ILoadingCurtain* curtain = loadingCurtain_;
    if (curtain != nullptr && curtain->IsVisible()) {
        co_await engine::WaitWhile([curtain] { return curtain->IsVisible(); }, std::move(token));
    }
}

void ZombieNestsAreaLayoutWidget::PutBack(engine::Ref<ZombieNestsAreaWidget>& widget) {
    PutBack(widget.Get());
    // Cleared so that a second call cannot hand the same card to the pool twice; an already empty
    // Ref is left as it is.
    widget = nullptr;
}

void ZombieNestsAreaLayoutWidget::PutBack(ZombieNestsAreaWidget* widget) {
    if (widget != nullptr && uiPool_ != nullptr) {
        uiPool_->PutComponent(widget);
    }
}

}  // namespace game
