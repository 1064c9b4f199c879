/*
 * Declares a pooled button whose look and tap behaviour depend on a three-way state, with the name
 * table for that state and the tunable settings of its pulse. Construct supplies the services and
 * Setup supplies the reward; until then the slot holds only defaults.
 */
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <utility>

#include "assets/pools/IPoolable.h"
#include "config/records/ChallengeConfig.h"
#include "config/records/SpriteAddress.h"
#include "engine/core/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "foundation/utils/EnumInfo.h"
#include "ui/core/Button.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class IChallenges;
class IUIManager;

enum class ChallengeRewardState {
    Locked = 0,
    Claimable = 1,
    Claimed = 2,
};

// The array size is written out, so a new state needs both the size and an entry changed. A size
// larger than the list would leave a nameless extra entry with the value of Locked.
template <>
struct EnumInfo<ChallengeRewardState> {
    static constexpr std::array<std::pair<ChallengeRewardState, std::string_view>, 3> entries{{
        {ChallengeRewardState::Locked, "Locked"},
        {ChallengeRewardState::Claimable, "Claimable"},
        {ChallengeRewardState::Claimed, "Claimed"},
    }};
};

// The pulse of a claimable slot.
struct ChallengeRewardScaleArgs {
    float duration = 0.5F;
    engine::AnimationCurve curve;

    static void Describe(engine::Schema<ChallengeRewardScaleArgs>& s);
};

// One slot of a reward track: locked shows a preview of its rewards, claimable pulses and
// claims, claimed ignores taps.
class ChallengeRewardWidget final : public Button, public IPoolable {
public:
    engine::Ref<engine::Image> rewardIcon;
    engine::Ref<engine::Text> requiredXpText;
    SpriteAddress rewardOpenSprite;
    SpriteAddress rewardLockedSprite;
    ChallengeRewardScaleArgs scaleArgs;
    engine::Ref<engine::GameObject> raysGlow;

    static void Describe(engine::Schema<ChallengeRewardWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, IChallenges& facade);

    void Setup(int requiredXp, bool isUnlocked, bool isClaimed, std::function<void()> onClick,
               ChallengeType type, int index);
    // Changes only the look and the tap behaviour; the index, type and subscribed callback stay as
    // Setup left them.
    void SetState(ChallengeRewardState state);
    ChallengeRewardState CurrentState() const { return currentState_; }
    int Index() const { return index_; }

    // Raised by a tap on a claimable slot, after the base button has handled it.
    engine::Event<> OnClickDone;
    void ClickPerformed() override;

protected:
    void OnDisable() override;

private:
    void StopTweens();
    engine::Task<void> ShowPreview();

    IUIManager* uiManager_ = nullptr;
    IChallenges* facade_ = nullptr;
    ChallengeRewardState currentState_ = ChallengeRewardState::Locked;
    ChallengeType type_ = ChallengeType::Daily;
    // Zero-based position on the track, used to ask for this slot's rewards and to work out its
    // threshold.
    int index_ = 0;
    // Declared after OnClickDone and so destroyed before it, which lets the subscription go while
    // the event still exists.
    engine::ScopedSubscription clickAction_;
};

}  // namespace game
