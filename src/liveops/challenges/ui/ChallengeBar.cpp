/*
 * Draws one challenge as a bar in the list and lets the player claim it. Setup stores a copy of
 * the challenge and UpdateView draws from it. A tap on a complete, unclaimed bar goes through the
 * facade's ClaimChallenge, reports the result in a dialog, starts the experience flight and
 * redraws. The services arrive through Construct, so injection has to come before Setup for the
 * bar to show anything. The flight ends in onFlightLanded, which tells the owner that the
 * experience has arrived.
 */
#include "liveops/challenges/ui/ChallengeBar.h"

#include <memory>
#include <string>
#include <utility>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/audiofx/SpriteFlightData.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/NumberText.h"
#include "liveops/challenges/IChallenges.h"
#include "ui/controls/ProgressBar.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game {
namespace {

constexpr float kMessageSeconds = 1.0F;

// References set in the scene may be empty, so this and WriteText skip a missing object and a bar
// without some of its parts still works.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void WriteText(engine::Text* text, std::string value) {
    if (text != nullptr) {
        text->SetText(std::move(value));
    }
}

}  // namespace

void ChallengeBar::Describe(engine::Schema<ChallengeBar>& s) {
    using B = ChallengeBar;
    // The base's fields are registered along with these. The strings are the names the schema
    // knows the fields by, separate from the C++ names, so renaming a member does not rename its
    // entry.
    s.Base<Button>();
    s.Field("claimedStateObject", &B::claimedStateObject);
    s.Field("claimedText", &B::claimedText);
    s.Field("unclaimedStateObject", &B::unclaimedStateObject);
    s.Field("inProgressStateObject", &B::inProgressStateObject);
    s.Field("claimableStateObject", &B::claimableStateObject);
    s.Field("challengeNameText", &B::challengeNameText);
    s.Field("challengeProgressText", &B::challengeProgressText);
    s.Field("rewardText", &B::rewardText);
    s.Field("challengeProgressBar", &B::challengeProgressBar);
    s.Field("starTransform", &B::starTransform);
}

void ChallengeBar::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ChallengeBar::Construct);
}

void ChallengeBar::Construct(IChallenges& facade, IConfigsService& configs,
                             ILocalizationService& localization, IUIManager& uiManager,
                             ISounds& sounds) {
    sounds_ = &sounds;
    facade_ = &facade;
    configs_ = &configs;
    localization_ = &localization;
    uiManager_ = &uiManager;
}

void ChallengeBar::Setup(const Challenge& challenge) {
    trackedChallenge_ = challenge;
    UpdateView();
}

void ChallengeBar::UpdateView() {
    // Returns without drawing when there is no challenge yet or the bar has not been injected; the
    // name needs the localization service.
    if (!trackedChallenge_ || localization_ == nullptr) {
        return;
    }
    const ChallengeDataPack data = trackedChallenge_->GetData();
    const std::string name =
        data.config != nullptr ? localization_->GetLocalizedString(data.config->challengeName) : "";
    SetShown(claimedStateObject.Get(), data.isClaimed);
    SetShown(unclaimedStateObject.Get(), !data.isClaimed);
    // A claimed bar needs only the name. The reward, progress text and progress bar keep their old
    // contents, which is harmless because a later Setup with an unclaimed challenge writes them
    // all again.
    if (data.isClaimed) {
        WriteText(claimedText.Get(), name);
        return;
    }
    WriteText(challengeNameText.Get(), name);
    WriteText(rewardText.Get(), std::to_string(data.reward));
    // Exactly one of the two is shown: a complete but unclaimed challenge shows the claimable
    // object and hides the in-progress one.
    SetShown(inProgressStateObject.Get(), !data.isComplete);
    SetShown(claimableStateObject.Get(), data.isComplete);
    WriteText(challengeProgressText.Get(),
              Extensions::ToPrettyNumber(data.currentTriggerCount) + "/" +
                  Extensions::ToPrettyNumber(data.requiredTriggersToComplete));
    if (ProgressBar* bar = challengeProgressBar.Get()) {
        bar->DirectValue(trackedChallenge_->GetNormalizedCompletion());
    }
}

void ChallengeBar::StopTweens() {
    // Finds tweens by their target, which is why PlayOpenAnimation sets the transform as the
    // target of its tween.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(transform()),
                                               false);
}

void ChallengeBar::PlayOpenAnimation(float delay, float startScale, float openDuration,
                                     const engine::AnimationCurve& curve) {
    // An earlier opening may still be running, and two tweens would fight over the same scale.
    StopTweens();
    // Applied at once, before the delay: with a startScale of 0.5 and a delay of 0.2 the bar waits
    // at half size, then grows to 1 over openDuration along the curve.
    transform()->SetLocalScale(engine::Vector3::one * startScale);
    engine::DoScale(*transform(), 1.0F, openDuration)
        .SetEase(curve)
        .SetDelay(delay)
        .SetUpdate(true)
        .SetTarget(*transform());
}

void ChallengeBar::OnDisable() {
    StopTweens();
    Button::OnDisable();
}

void ChallengeBar::ClickPerformed() {
    Button::ClickPerformed();
    // Taps on an unfinished or already claimed challenge end here without a message. The result
    // cases below cover the facade judging the claim differently from the bar's own copy.
    if (!trackedChallenge_ || facade_ == nullptr || !trackedChallenge_->IsComplete() ||
        trackedChallenge_->IsClaimed()) {
        return;
    }
    // The copy keeps the claimed challenge and its config lookup independent of trackedChallenge_,
    // which a listener could replace through Setup during the claim.
    const Challenge challenge = *trackedChallenge_;
    const ChallengeConfig* config = challenge.GetConfig();
    const ChallengeClaimResult claim = facade_->ClaimChallenge(challenge);
    engine::log::Info("[Challenge] Claiming <color=yellow>" +
                      (config != nullptr ? config->challengeName : challenge.ChallengeId()) +
                      "</color> => <color=yellow>" + EnumText(claim.result) + "</color>");
    auto* info = uiManager_ != nullptr ? uiManager_->GetDialog<InformationalDialog>() : nullptr;
    const engine::Vector3 at = transform()->Position();
    switch (claim.result) {
        case ClaimResult::Success:
            if (info != nullptr) {
                info->Show(at, localization_->GetLocalizedString("CLAIMED") + "!", kMessageSeconds);
            }
            // Raised for a successful claim only, and before the flight starts, so listeners run
            // while the experience is still on its way.
            OnClaim.Raise();
            if (sounds_ != nullptr) {
                sounds_->Play2D(sounds_->Events().claim);
            }
            break;
        case ClaimResult::NotComplete:
            if (info != nullptr) {
                info->ShowLocalized(at, "CHALLENGE_NOT_COMPLETED", kMessageSeconds);
            }
            break;
        case ClaimResult::AlreadyClaimed:
            if (info != nullptr) {
                info->ShowLocalized(at, "CHALLENGE_ALREADY_CLAIMED", kMessageSeconds);
            }
            break;
        // Shows the player nothing; the log line above is the only trace of this result.
        case ClaimResult::NoChallengeFound:
            break;
    }
    StartExperienceFlight();
    UpdateView();
}

void ChallengeBar::StartExperienceFlight() {
    const auto database = configs_->Database();
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    engine::Transform* start = starTransform.Get() != nullptr ? starTransform.Get() : transform();
    // With no target there is nothing to fly to, so the callback runs at once and the owner still
    // gets its signal.
    if (flightTarget == nullptr) {
        if (onFlightLanded) {
            onFlightLanded();
        }
        return;
    }
    SpriteFlightData::Shape shape;
    shape.spawnPosition = start->Position();
    shape.targetPosition = flightTarget->Position();
    shape.sprite = decoration != nullptr ? decoration->seasonPassExperienceSprite : "";
    shape.flightType = FlightType::Default;
    if (sounds_ != nullptr) {
        shape.spawnSound = sounds_->Events().uiSpawnXpSprite;
        shape.countSound = sounds_->Events().uiCountXpSprite;
    }
    // The track fills once, whatever number of sprites lands.
    auto landed = std::make_shared<bool>(false);
    // The flag is shared because onEnd receives a copy of this callback: the first impact sets it,
    // and the end of the flight then finds it set and does nothing. If no impact came first, the
    // end makes the call. The callback captures a copy of onFlightLanded and not the bar, so
    // changing the member later does not affect a flight under way.
    shape.onFirstImpact = [landed, done = onFlightLanded] {
        if (!*landed && done) {
            *landed = true;
            done();
        }
    };
    shape.onEnd = shape.onFirstImpact;
    SpriteFlights::Show(SpriteFlightData::WithNormalizedAmount(shape, 0.15F, 15, 100));
}

}  // namespace game
