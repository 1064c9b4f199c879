#pragma once

// The introduction steps the analytics triggers report; the ids are fixed by the pipeline.
namespace game::IntroductionSteps {

inline constexpr int LOGIN_WITH_PROVIDER = 2;
inline constexpr int UPGRADE_TOOL_TO_LVL_3_CLICKED = 21;
inline constexpr int TOOL_LVL_3_CLAIMED = 22;
inline constexpr int GATES_DESTROYED = 23;

}  // namespace game::IntroductionSteps
