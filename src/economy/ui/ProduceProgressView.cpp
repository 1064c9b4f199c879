/*
 * Draws one snapshot of a producer's progress and keeps nothing between calls. Each missing piece
 * costs only its own part: without a decoration config the bar keeps its colour but still moves,
 * and without localization the text stays as it was.
 */
#include "economy/ui/ProduceProgressView.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/TimeHelper.h"
#include "ui/controls/ProgressBar.h"

namespace game {

void ProduceProgressView::Show(IConfigsService* configsService,
                               ILocalizationService* localizationService, bool full, float progress,
                               int secondsLeft) const {
    const ConfigPtr<DatabaseConfig> database =
        configsService != nullptr ? configsService->Database() : nullptr;
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    if (bar != nullptr) {
        if (decoration != nullptr) {
            bar->SetBarColor(static_cast<engine::Color>(
                full ? decoration->progressBarGreenColor : decoration->progressBarLightBlueColor));
        }
        // The limit overrides the progress passed in: full with a progress of 0.4 still draws the
        // bar at 1.0, while 0.4 below the limit draws 0.4.
        bar->SetValue(full ? 1.0F : progress);
    }
    if (progressText != nullptr && localizationService != nullptr) {
        progressText->SetText(full ? localizationService->GetLocalizedString("FULL")
                                   : Helper::Time().SecondsToFormattedTime(
                                         secondsLeft, *localizationService, false, true));
    }
}

}  // namespace game
