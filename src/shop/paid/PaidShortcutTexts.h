#pragma once

#include <string>

#include "foundation/contracts/platform/TextValues.h"

namespace engine {
class Component;
}  // namespace engine

namespace game {

class ILocalizationService;
class IUIManager;
class IWatchedAdsTrackService;
struct RewardAdData;

namespace paid_texts {

inline constexpr const char* kAdNotReady = "AD_NOT_READY";
inline constexpr const char* kNoAdsLeft = "MORE_IN";
inline constexpr const char* kAdsUsed = "LIMIT_REACHED";
inline constexpr const char* kNotEnoughGems = "NOT_ENOUGH_GEMS";
inline constexpr const char* kNotEnoughTickets = "NOT_ENOUGH_SKIP_TICKETS";
inline constexpr const char* kNow = "NOW";
inline constexpr const char* kDone = "DONE";

// A localized floating message at the component's place; a scene without the message dialog
// logs it.
void ShowWarning(IUIManager* uiManager, ILocalizationService& localization,
                 const engine::Component& at, const std::string& key, float lifetime,
                 const TextValues& values = {});

// Why no ad is left: "LIMIT_REACHED" for an allowance that never resets, else "MORE_IN" with
// the time to the next reset (seconds dropped after hours).
std::string NoAdsLeftText(IWatchedAdsTrackService& ads, ILocalizationService& localization,
                          const RewardAdData& adData);
// The same text as a floating message.
void ShowNoAdsLeft(IUIManager* uiManager, IWatchedAdsTrackService& ads,
                   ILocalizationService& localization, const engine::Component& at,
                   const RewardAdData& adData, float lifetime);

bool NeverResets(const RewardAdData& adData);

}  // namespace paid_texts
}  // namespace game
