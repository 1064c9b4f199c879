/*
 * Runs one upgrade row, showing a start, in-progress or claim face for the level and upgrade index
 * it was given. Setup fills the faces and sets isSet_, which opens the row to Refresh and Process.
 * Refresh chooses the face from the upgrades service; the faces' events and the timer running out
 * lead back to it. Once the upgrade is claimed, the row passes itself to the claim handler and
 * stays inert until the next Setup. Rows are reused, so Setup also restores size, alpha and input.
 */
#include "hub/scavengers/ui/ScavengersObjectiveWidget.h"

#include "config/records/ScavengersConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "hub/scavengers/ui/ScavengersStartUpgradeWidget.h"
#include "hub/scavengers/ui/ScavengersUpgradeClaimWidget.h"
#include "hub/scavengers/ui/ScavengersUpgradeInProgressWidget.h"
#include "ui/controls/UiAnimationsExtensions.h"

namespace game {

namespace {

// A template because the three faces are different widget types; each is switched through its own
// game object.
template <typename T>
void ShowRowFace(const engine::Ref<T>& face, bool shown) {
    if (face) {
        face->gameObject()->SetActive(shown);
    }
}

}  // namespace

void ScavengersObjectiveWidget::Describe(engine::Schema<ScavengersObjectiveWidget>& s) {
    s.Field("canvasGroup", &ScavengersObjectiveWidget::canvasGroup);
    s.Field("scavengersStartUpgradeWidget",
            &ScavengersObjectiveWidget::scavengersStartUpgradeWidget);
    s.Field("scavengersUpgradeInProgressWidget",
            &ScavengersObjectiveWidget::scavengersUpgradeInProgressWidget);
    s.Field("scavengersUpgradeClaimWidget",
            &ScavengersObjectiveWidget::scavengersUpgradeClaimWidget);
    s.Field("experienceTransform", &ScavengersObjectiveWidget::experienceTransform);
    s.Field("animationHideDuration", &ScavengersObjectiveWidget::animationHideDuration);
    s.Field("animationHideScale", &ScavengersObjectiveWidget::animationHideScale);
    s.Field("openAnimationCurve", &ScavengersObjectiveWidget::openAnimationCurve);
    s.Field("closeAnimationCurve", &ScavengersObjectiveWidget::closeAnimationCurve);
}

void ScavengersObjectiveWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengersObjectiveWidget::Construct);
}

void ScavengersObjectiveWidget::Construct(IScavengersFacade& scavengers, ISceneService& scenes) {
    scavengers_ = &scavengers;
    // The full size is recorded here, before a close animation can shrink the row; Setup and the
    // appear animation both need it.
    if (const engine::RectTransform* rect = GetRectTransform()) {
        defaultSizeDelta_ = rect->SizeDelta();
    }
    subscriptions_.Clear();
    if (!scavengersStartUpgradeWidget || !scavengersUpgradeInProgressWidget ||
        !scavengersUpgradeClaimWidget || !canvasGroup) {
        engine::log::Error("[ScavengersObjectiveWidget] " + gameObject()->Name() +
                           " misses a face or its canvas group");
        // Refresh and Process are held back by isSet_, and with a null facade Setup returns before
        // setting it, so a broken row stays idle.
        scavengers_ = nullptr;
        gameObject()->SetActive(false);
        return;
    }
    // Starting, skipping time and claiming all end in Refresh, which reads the new state from the
    // service, so the events need not carry it.
    subscriptions_.Add(scavengersStartUpgradeWidget->OnUpgradeStarted, [this] { Refresh(); });
    subscriptions_.Add(scavengersUpgradeInProgressWidget->OnTimeSkip, [this] { Refresh(); });
    subscriptions_.Add(scavengersUpgradeClaimWidget->OnClaim, [this] { Refresh(); });
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

engine::Task<void> ScavengersObjectiveWidget::Setup(const ScavengerUpgrade& upgrade, int levelIndex,
                                                    int upgradeIndex, ClaimHandler onClaim) {
    if (scavengers_ == nullptr) {
        co_return;
    }
    // The parameter is a reference, and the caller's object may be gone after the co_await. The
    // copy lives in the coroutine frame.
    const ScavengerUpgrade shown = upgrade;
    levelIndex_ = levelIndex;
    upgradeIndex_ = upgradeIndex;
    experienceReward_ = shown.experienceReward;
    onClaim_ = std::move(onClaim);
    // Closed until the faces are filled, so a Refresh or Process during the wait does not show
    // contents of the row's former upgrade.
    isSet_ = false;
    // Undoes the input block that a claimed row was left with.
    canvasGroup->SetBlocksRaycasts(true);
    canvasGroup->SetAlpha(1.0F);
    // A pooled row may come back shrunk.
    if (engine::RectTransform* rect = GetRectTransform()) {
        rect->SetSizeDelta(defaultSizeDelta_);
    }
    const engine::Ref<ScavengersObjectiveWidget> self(this);
    co_await scavengersStartUpgradeWidget->Setup(shown, levelIndex, upgradeIndex);
    // The row may be destroyed while the start face loads; no member is touched before this test.
    if (!self) {
        co_return;
    }
    scavengersUpgradeInProgressWidget->Setup(shown.experienceReward, shown.duration, levelIndex,
                                             upgradeIndex);
    scavengersUpgradeClaimWidget->Setup(shown.experienceReward, levelIndex, upgradeIndex);
    // Must be set before Refresh, which returns at once otherwise.
    isSet_ = true;
    Refresh();
}

// Picks one face. In progress with 30 seconds left shows progress; in progress with 0 left shows
// the claim face; claimed shows it too, but without input; neither started nor claimed shows the
// start face.
void ScavengersObjectiveWidget::Refresh() {
    if (!isSet_) {
        return;
    }
    IScavengersUpgradesService& upgrades = scavengers_->Upgrades();
    const bool inProgress = upgrades.IsUpgradeInProgress(levelIndex_, upgradeIndex_);
    const double left = inProgress ? upgrades.GetUpgradeSecondsLeft(levelIndex_, upgradeIndex_) : 0;
    // All faces are hidden first, so each branch below only has to show its own.
    ShowRowFace(scavengersStartUpgradeWidget, false);
    ShowRowFace(scavengersUpgradeInProgressWidget, false);
    ShowRowFace(scavengersUpgradeClaimWidget, false);
    if (inProgress && left > 0) {
        ShowRowFace(scavengersUpgradeInProgressWidget, true);
        scavengersUpgradeInProgressWidget->RefreshProgressBar();
        return;
    }
    if (upgrades.IsUpgradeClaimed(levelIndex_, upgradeIndex_)) {
        ShowRowFace(scavengersUpgradeClaimWidget, true);
        // The upgrade is already claimed, so the row stops taking clicks while it is being
        // removed.
        canvasGroup->SetBlocksRaycasts(false);
        // Handed over once: the page takes the row away.
        isSet_ = false;
        // The handler is moved to a local before the call, so it can run only once and stays alive
        // even if it sets this row up again and replaces onClaim_.
        if (ClaimHandler handler = std::move(onClaim_)) {
            handler(*this, levelIndex_, upgradeIndex_);
        }
        return;
    }
    if (!inProgress) {
        ShowRowFace(scavengersStartUpgradeWidget, true);
        scavengersStartUpgradeWidget->Refresh();
        return;
    }
    // Reached only when the upgrade is in progress with no time left, meaning finished but not yet
    // claimed.
    ShowRowFace(scavengersUpgradeClaimWidget, true);
    scavengersUpgradeClaimWidget->Refresh();
}

// Answers from the face that Refresh last showed, without asking the service. ActiveSelf ignores
// hidden parents, so the answer holds in a closed dialog as well.
bool ScavengersObjectiveWidget::IsClaimable() const {
    return scavengersUpgradeClaimWidget && scavengersUpgradeClaimWidget->gameObject()->ActiveSelf();
}

void ScavengersObjectiveWidget::Close(std::function<void()> onEnd) {
    engine::RectTransform* rect = GetRectTransform();
    // With nothing to animate the callback runs at once, so a caller that removes the row in onEnd
    // is not left waiting.
    if (rect == nullptr || !canvasGroup) {
        if (onEnd) {
            onEnd();
        }
        return;
    }
    UiAnimationsExtensions::PlayVerticalShrinkAnimation(*rect, *canvasGroup, closeAnimationCurve,
                                                        animationHideScale, animationHideDuration,
                                                        std::move(onEnd));
}

void ScavengersObjectiveWidget::PlayAppearAnimation(float delay) {
    // Animates towards the recorded full size, not the current one, which a close may have shrunk.
    if (engine::RectTransform* rect = GetRectTransform(); rect != nullptr && canvasGroup) {
        UiAnimationsExtensions::PlayAppearAnimation(*rect, *canvasGroup, defaultSizeDelta_,
                                                    openAnimationCurve, delay);
    }
}

// Moves the bar of a running upgrade and notices when its time is up; other rows change only
// through events.
void ScavengersObjectiveWidget::Process() {
    if (!isSet_) {
        return;
    }
    IScavengersUpgradesService& upgrades = scavengers_->Upgrades();
    if (!upgrades.IsUpgradeInProgress(levelIndex_, upgradeIndex_)) {
        return;
    }
    scavengersUpgradeInProgressWidget->RefreshProgressBar();
    // Testing the claim face makes the switch happen once; otherwise a finished upgrade would
    // trigger Refresh on each call until it is claimed.
    if (upgrades.GetUpgradeSecondsLeft(levelIndex_, upgradeIndex_) <= 0 &&
        !scavengersUpgradeClaimWidget->gameObject()->ActiveSelf()) {
        Refresh();
    }
}

}  // namespace game
