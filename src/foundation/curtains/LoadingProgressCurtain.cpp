/*
 * Runs the boot screen with two cancellable loops, one moving the bar and one rotating the hints.
 * OnEnable renews both token sources and starts the hints; each accepted SetProgress renews the
 * bar's source, which ends the loop of the milestone before. OnDisable cancels both. The bar
 * itself holds the current value, while targetValue_ remembers only the last milestone.
 */
#include "foundation/curtains/LoadingProgressCurtain.h"

#include <array>
#include <string_view>

#include "engine/scene/GameObject.h"
#include "engine/tasks/Settled.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "foundation/curtains/ILocalizedTexts.h"
#include "foundation/utils/RandomPicks.h"

namespace game {

namespace {

// Must match the initial targetValue_ in the header, since the first SetProgress puts the bar at
// that value.
constexpr float kStartValue = 0.1F;
constexpr float kHintSeconds = 3.0F;
constexpr float kFilledFillTime = 0.1F;

// Change the size together with the list: with too few keys the remaining entries would be empty
// and still take their turn, and too many would not compile.
constexpr std::array<std::string_view, 40> kLoadingTexts = {
    "LOADING_HINT_RGRADE",         "LOADING_HINT_MERGE",
    "LOADING_HINT_SCRAP",          "LOADING_HINT_CP",
    "LOADING_HINT_ENHANCER",       "LOADING_HINT_COURIER",
    "LOADING_HINT_CRONDELUP",      "LOADING_HINT_NESTS",
    "LOADING_HINT_DAILYCHALLENGE", "LOADING_HINT_DAILYDEAL",
    "LOADING_HINT_FREEGEMS",       "LOADING_HINT_ZOMBIENOISE",
    "LOADING_HINT_SCAVENGERS",     "LOADING_HINT_WEEKLYTAB",
    "LOADING_HINT_TRAINOFFERS",    "LOADING_HINT_EQUIPMENTSOURCE",
    "LOADING_HINT_PERKFROMBOSS_2", "LOADING_HINT_PERKFROMBOSS_3",
    "LOADING_HINT_OBJECTIVE",      "LOADING_HINT_DISCORD",
    "LOADING_HINT_KNOCKDOWNBIG",   "LOADING_HINT_DRONE",
    "LOADING_FLAVOR_BREAKLOOT",    "LOADING_FLAVOR_SURVIVALMANUAL",
    "LOADING_FLAVOR_WENDRIKS",     "LOADING_FLAVOR_FEEDPIGEON",
    "LOADING_FLAVOR_SWING",        "LOADING_FLAVOR_CHATBOB",
    "LOADING_FLAVOR_HAIR",         "LOADING_FLAVOR_MUCK",
    "LOADING_FLAVOR_SOCKS",        "LOADING_FLAVOR_EXPLODERS",
    "LOADING_FLAVOR_OLYMPICS",     "LOADING_FLAVOR_ELECTRICZOMBIE",
    "LOADING_FLAVOR_SPITTERS_2",   "LOADING_FLAVOR_EXPLODING",
    "LOADING_FLAVOR_PHARAOH",      "LOADING_FLAVOR_DEMOLISHER",
    "LOADING_FLAVOR_LIFEGUARD",    "LOADING_FLAVOR_NESTS",
};

}  // namespace

void LoadingProgressCurtain::Describe(engine::Schema<LoadingProgressCurtain>& s) {
    s.Field("loadingAssetObject", &LoadingProgressCurtain::loadingAssetObject);
    s.Field("progressBar", &LoadingProgressCurtain::progressBar);
    s.Field("loadingText", &LoadingProgressCurtain::loadingText);
    s.Field("loadingQuoteText", &LoadingProgressCurtain::loadingQuoteText);
    s.Implements<ILoadingProgressCurtain>();
}

void LoadingProgressCurtain::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &LoadingProgressCurtain::Construct);
}

void LoadingProgressCurtain::Construct(ILocalizedTexts& localizedTexts,
                                       IVantrelWrapper& vantrelWrapper) {
    localizedTexts_ = &localizedTexts;
    vantrelWrapper_ = &vantrelWrapper;
}

void LoadingProgressCurtain::Show() {
    gameObject()->SetActive(true);
    if (engine::GameObject* display = loadingAssetObject.Get()) {
        display->SetActive(true);
    }
    SetBar(kStartValue);
}

void LoadingProgressCurtain::Hide() {
    gameObject()->SetActive(false);
    SetBar(kStartValue);
}

void LoadingProgressCurtain::SetProgress(float value, float duration) {
    // A milestone set while inactive is dropped, not stored: targetValue_ stays as it was.
    if (!gameObject()->ActiveInHierarchy()) {
        return;
    }
    progressCts_.Recreate();
    // The duration is the time for a whole bar, not for this step. After a milestone of 0.4,
    // SetProgress(0.7, 5) jumps to 0.4 and climbs 0.2 per second, so it takes about 1.5 s.
    SetBar(targetValue_);
    targetValue_ = value;
    // This branch also keeps Simulate from dividing by 0.
    if (duration <= 0.0F) {
        SetBar(value);
        return;
    }
    Simulate(value, duration, progressCts_.Token()).Forget();
}

engine::Task<void> LoadingProgressCurtain::HideWithDelay(float delay) {
    // The curtain may be destroyed during the wait, so after it the members are reached only
    // through this handle.
    const engine::Ref<LoadingProgressCurtain> self(this);
    SetProgress(1.0F, kFilledFillTime);
    // The delay counts from here, not from the moment the bar is full. Filling from 0.7 at 1/0.1 =
    // 10 per second takes about 0.03 s of game time.
    const engine::Wait wait = engine::DelayRealtime(delay);
    co_await wait;
    if (LoadingProgressCurtain* curtain = self.Get()) {
        curtain->Hide();
    }
}

void LoadingProgressCurtain::OnEnable() {
    progressCts_.Recreate();
    hintsCts_.Recreate();
    RotateHints(hintsCts_.Token()).Forget();
}

void LoadingProgressCurtain::OnDisable() {
    if (engine::Text* text = loadingText.Get()) {
        engine::TweenManager::Current().KillTarget(text, true);
    }
    progressCts_.Cancel();
    progressCts_.Dispose();
    hintsCts_.Cancel();
    hintsCts_.Dispose();
    // The first milestone of the next activation then starts from the start value, not from the
    // last milestone of this one.
    targetValue_ = kStartValue;
}

// Cancellation (a new milestone, deactivation) ends it quietly.
engine::Task<void> LoadingProgressCurtain::Simulate(float value, float duration,
                                                    engine::CancellationToken token) {
    // The loop only moves the bar up. With the previous milestone at 0.7, a new value of 0.5 ends
    // it at once and the bar stays at 0.7.
    while (BarValue() < value) {
        SetBar(BarValue() + engine::Time::DeltaTime() / duration);
        const engine::Task<void> frame = engine::NextFrame(token);
        // False means the token was cancelled. Returning here keeps an old loop from writing the
        // bar alongside the loop of a newer milestone.
        if (!co_await engine::UnlessCancelled(frame)) {
            co_return;
        }
    }
}

engine::Task<void> LoadingProgressCurtain::RotateHints(engine::CancellationToken token) {
    // The keys are refilled and shuffled anew, but loadingTextIndex_ and timeElapsed_ carry over
    // from the last activation, so a hint with 1.2 s left still delays the next one by that time.
    shuffledLoadingTexts_.assign(kLoadingTexts.begin(), kLoadingTexts.end());
    Extensions::Shuffle(shuffledLoadingTexts_);
    // The condition below captures this copy and not the curtain itself. A null pointer counts as
    // ready, so the hints then start without waiting.
    IVantrelWrapper* sdk = vantrelWrapper_;
    const engine::Task<void> sdkReady =
        engine::WaitUntil([sdk] { return sdk == nullptr || sdk->Initialized(); }, token);
    if (!co_await engine::UnlessCancelled(sdkReady)) {
        co_return;
    }
    if (engine::Text* quote = loadingQuoteText.Get()) {
        quote->gameObject()->SetActive(true);
    }
    while (true) {
        // Despite its name this counts down the time left for the current hint. It begins at 0, so
        // the first pass shows a hint at once.
        timeElapsed_ -= engine::Time::DeltaTime();
        if (timeElapsed_ <= 0.0F) {
            ShowNextHint();
        }
        const engine::Task<void> frame = engine::NextFrame(token);
        if (!co_await engine::UnlessCancelled(frame)) {
            co_return;
        }
    }
}

void LoadingProgressCurtain::ShowNextHint() {
    if (engine::Text* quote = loadingQuoteText.Get();
        quote != nullptr && localizedTexts_ != nullptr) {
        quote->SetText(
            localizedTexts_->GetLocalizedString(shuffledLoadingTexts_[loadingTextIndex_]));
    }
    // Index 39 of 40 wraps to 0, and the next round repeats the same order. The list must already
    // be filled by RotateHints, as a size of 0 would divide by zero.
    loadingTextIndex_ = (loadingTextIndex_ + 1) % static_cast<int>(shuffledLoadingTexts_.size());
    timeElapsed_ = kHintSeconds;
}

void LoadingProgressCurtain::SetBar(float value) {
    if (IProgressBar* bar = progressBar.Get()) {
        bar->DirectValue(value);
    }
}

float LoadingProgressCurtain::BarValue() const {
    const IProgressBar* bar = progressBar.Get();
    return bar != nullptr ? bar->Value() : 0.0F;
}

}  // namespace game
