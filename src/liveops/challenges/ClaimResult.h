/*
 * Carries the outcome of a claim: a code for what happened, a printable name for each code and the
 * experience paid.
 */
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "foundation/utils/EnumInfo.h"

namespace game {

enum class ClaimResult {
    Success = 0,
    NoChallengeFound = 1,
    NotComplete = 2,
    AlreadyClaimed = 3,
};

template <>
struct EnumInfo<ClaimResult> {
    static constexpr std::array<std::pair<ClaimResult, std::string_view>, 4> entries{{
        {ClaimResult::Success, "Success"},
        {ClaimResult::NoChallengeFound, "NoChallengeFound"},
        {ClaimResult::NotComplete, "NotComplete"},
        {ClaimResult::AlreadyClaimed, "AlreadyClaimed"},
    }};
};

// What a claim did; the experience is 0 unless it succeeded.
struct ChallengeClaimResult {
    // Starts as a failure, so a default-made result does not read as a successful claim worth 0.
    ClaimResult result = ClaimResult::NoChallengeFound;
    int claimedReward = 0;
};

}  // namespace game
