/*
 * Builds the short messages shown when a paid shortcut cannot be used and floats them at a
 * component's position through the scene's InformationalDialog. The functions keep no state, and a
 * null UI manager is treated like a scene without that dialog: a warning is logged and nothing is
 * shown.
 */
#include "shop/paid/PaidShortcutTexts.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/platform/IWatchedAdsTrackService.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/TimeHelper.h"
#include "ui/dialogs/InformationalDialog.h"

namespace game::paid_texts {

void ShowWarning(IUIManager* uiManager, ILocalizationService& localization,
                 const engine::Component& at, const std::string& key, float lifetime,
                 const TextValues& values) {
    InformationalDialog* messages =
        uiManager != nullptr ? uiManager->GetDialog<InformationalDialog>() : nullptr;
    if (messages == nullptr) {
        engine::log::Warning("[PaidProducts] No message dialog to show " + key);
        return;
    }
    messages->Show(at.transform()->Position(), localization.GetLocalizedString(key, values),
                   lifetime);
}

// A -1 anywhere in the list marks the allowance as one that never resets, so {3600, -1} gives
// true. An empty list gives false.
bool NeverResets(const RewardAdData& adData) {
    return std::find(adData.resetIntervals.begin(), adData.resetIntervals.end(), -1) !=
           adData.resetIntervals.end();
}

std::string NoAdsLeftText(IWatchedAdsTrackService& ads, ILocalizationService& localization,
                          const RewardAdData& adData) {
    if (NeverResets(adData)) {
        return localization.GetLocalizedString(kAdsUsed);
    }
    // Drops the fraction and then clamps at zero: 59.9 becomes 59, and a reset already 3.2 seconds
    // past becomes 0 instead of a negative time.
    const double seconds = std::max(
        0.0,
        static_cast<double>(static_cast<long long>(
            ads.GetTimeLeftToResetAd(adData.identifier, adData.resetIntervals).TotalSeconds())));
    TextValues values;
    // The formatted time is value 0 of the localized text.
    values[0] = Helper::Time().SecondsToFormattedTime(seconds, localization, false, true);
    return localization.GetLocalizedString(kNoAdsLeft, values);
}

void ShowNoAdsLeft(IUIManager* uiManager, IWatchedAdsTrackService& ads,
                   ILocalizationService& localization, const engine::Component& at,
                   const RewardAdData& adData, float lifetime) {
    InformationalDialog* messages =
        uiManager != nullptr ? uiManager->GetDialog<InformationalDialog>() : nullptr;
    if (messages == nullptr) {
        engine::log::Warning("[PaidProducts] No message dialog to say no ad is left");
        return;
    }
    // The text is built only once the dialog is known to exist, so the time left is not asked for
    // in vain.
    messages->Show(at.transform()->Position(), NoAdsLeftText(ads, localization, adData), lifetime);
}

}  // namespace game::paid_texts
