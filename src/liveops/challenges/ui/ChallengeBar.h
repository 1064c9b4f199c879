#pragma once

#include <functional>
#include <optional>

#include "assets/pools/IPoolable.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "liveops/challenges/Challenge.h"
#include "ui/core/Button.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace game {

class IChallenges;
class IConfigsService;
class ILocalizationService;
class ISounds;
class IUIManager;
class ProgressBar;

// One challenge of the list: claimed, in progress or claimable; a tap on a complete one claims
// it, says so and sends the experience flying to the track.
class ChallengeBar final : public Button, public IPoolable {
public:
    engine::Ref<engine::GameObject> claimedStateObject;
    engine::Ref<engine::Text> claimedText;
    engine::Ref<engine::GameObject> unclaimedStateObject;
    engine::Ref<engine::GameObject> inProgressStateObject;
    engine::Ref<engine::GameObject> claimableStateObject;
    engine::Ref<engine::Text> challengeNameText;
    engine::Ref<engine::Text> challengeProgressText;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<ProgressBar> challengeProgressBar;
    engine::Ref<engine::Transform> starTransform;

    static void Describe(engine::Schema<ChallengeBar>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IChallenges& facade, IConfigsService& configs,
                   ILocalizationService& localization, IUIManager& uiManager, ISounds& sounds);

    void Setup(const Challenge& challenge);
    void UpdateView();
    void PlayOpenAnimation(float delay, float startScale, float openDuration,
                           const engine::AnimationCurve& curve);
    const Challenge* TrackedChallenge() const {
        return trackedChallenge_ ? &*trackedChallenge_ : nullptr;
    }

    engine::Event<> OnClaim;
    // Where the claim's experience lands; set by the dialog.
    engine::Transform* flightTarget = nullptr;
    // Runs when the experience reaches the target.
    std::function<void()> onFlightLanded;
    void ClickPerformed() override;

protected:
    void OnDisable() override;

private:
    void StopTweens();
    void StartExperienceFlight();

    IChallenges* facade_ = nullptr;
    IConfigsService* configs_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    ISounds* sounds_ = nullptr;
    std::optional<Challenge> trackedChallenge_;
};

}  // namespace game
