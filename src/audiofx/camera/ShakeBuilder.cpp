/*
 * Holds the running shakes and sums their offsets. AddCommand fits a capped command once, on
 * entry, to the room the others leave at that moment; Run then advances them all and closes the
 * gaps.
 */
#include "audiofx/camera/ShakeBuilder.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "audiofx/camera/ShakeGlobalSettings.h"
#include "engine/time/Time.h"

namespace game {

void ShakeBuilder::AddCommand(ShakeCommand shakeCommand) {
    if (activeCommandIndex_ >= MAX_COMMANDS) {
        return;
    }
    shakeCommand.SetMultiplier(1.0f);
    if (!shakeCommand.IgnoresGlobalCap()) {
        engine::Vector3 capped = shakeCommand.StrengthVector();
        ClampByCap(capped);
        // The multiplier is capped length over full length: strength 4 with room for 1 gives 0.25.
        // The tiny lower bound avoids dividing by zero.
        const float full =
            std::max(shakeCommand.StrengthVector().Magnitude(), std::numeric_limits<float>::min());
        shakeCommand.SetMultiplier(capped.Magnitude() / full);
    }
    // The newcomer joins at the latest command's point in its vibration, not at 0.
    if (activeCommandIndex_ > 0) {
        shakeCommand.SetProgress(commands_[activeCommandIndex_ - 1].Progress());
    }
    commands_[activeCommandIndex_++] = std::move(shakeCommand);
}

engine::Vector3 ShakeBuilder::Run() {
    const float deltaTime = engine::Time::DeltaTime();
    engine::Vector3 total;
    // Backwards, as a removal shifts only later slots, which are already processed.
    for (int i = activeCommandIndex_ - 1; i >= 0; --i) {
        engine::Vector3 result;
        if (commands_[i].ProcessCommand(deltaTime, result)) {
            std::move(commands_.begin() + i + 1, commands_.begin() + activeCommandIndex_,
                      commands_.begin() + i);
            --activeCommandIndex_;
        }
        total += result;
    }
    return total;
}

void ShakeBuilder::ClampByCap(engine::Vector3& newShake) const {
    engine::Vector3 sum;
    for (int i = 0; i < activeCommandIndex_; ++i) {
        sum += commands_[i].CalculateActiveShake();
    }
    // The length of the vector sum counts, so opposing shakes leave more room.
    const float allowed =
        std::max(0.0f, ShakeGlobalSettings::MaximumShakeMagnitude() - sum.Magnitude());
    const float length = newShake.Magnitude();
    if (length > allowed) {
        newShake = length > 0.0f ? newShake * (allowed / length) : engine::Vector3::zero;
    }
}

}  // namespace game
