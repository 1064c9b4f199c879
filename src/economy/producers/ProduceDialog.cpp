/*
 * Shows one producer's state in a floating dialog and reads it anew in the fixed step instead of
 * listening for changes. Setup ties the dialog to a producer; from then on FixedUpdate calls
 * Refresh while the dialog is active, which writes the count text and then the bar. Derived
 * dialogs hook in through virtual methods such as Refresh and GetProducedCount, so they can change
 * what is counted without rewriting the text or the bar. The bar's colours and the full message
 * depend on injection having run.
 */
#include "economy/producers/ProduceDialog.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "economy/producers/Produce.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/utils/NumberText.h"
#include "foundation/utils/TimeHelper.h"
#include "ui/controls/ProgressBar.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void ProduceDialog::InjectFrom(engine::IInstantiator& instantiator) {
    FloatingDialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ProduceDialog::ConstructProduceDialog);
}

void ProduceDialog::ConstructProduceDialog(IConfigsService& configsService,
                                           ILocalizationService& localizationService) {
    remoteConfig_ = &configsService.RemoteGameConfig();
    const ConfigPtr<DatabaseConfig> database = configsService.Database();
    // The shared pointer keeps the colours alive after the local database pointer is gone.
    decorationConfig_ = database != nullptr ? database->decorationConfig.Shared() : nullptr;
    if (decorationConfig_ == nullptr) {
        engine::log::Error("ProduceDialog \"" + Name() +
                           "\": no decoration colours in the configuration database; the "
                           "progress bar keeps its own colour");
    }
    localizationService_ = &localizationService;
}

// Can be called again for another producer, which replaces the previous one. Without a resolvable
// first product the icon gets an empty sprite address.
void ProduceDialog::Setup(Produce& produce, const std::string& analyticsKey) {
    Open();
    analyticsKey_ = analyticsKey;
    produce_ = &produce;
    SetFollowTarget(produce);
    const ResourceConfig* first =
        produce.toProduce.empty() ? nullptr : produce.toProduce.front().Get();
    ShowSprite(produceResourceIcon.Get(), first != nullptr ? first->sprite : SpriteAddress{});
}

std::string ProduceDialog::GetStartTimeForSingleProduceUnit(const std::string& allUnitsStartTime) {
    Produce* produce = produce_.Get();
    TimeHelper& clock = Helper::Time();
    // With an interval of 60 and 2 units ready the offset is 120 seconds: a batch from 10:00:00
    // has its current unit starting at 10:02:00.
    const int offset =
        produce != nullptr ? produce->GetProduceInterval() * produce->GetProducedCount() : 0;
    return clock.ToFormattedDateTime(clock.GetParsedDateTime(allUnitsStartTime).AddSeconds(offset));
}

void ProduceDialog::FixedUpdate() {
    // This check is what lets Refresh dereference the producer; an override of Refresh relies on
    // it too.
    if (IsActive() && produce_.Get() != nullptr) {
        Refresh();
    }
}

void ProduceDialog::Refresh() {
    Produce& produce = *produce_.Get();
    if (engine::Text* count = producedCountText.Get()) {
        const std::string shown = GetProducedCountString();
        if (count->GetText() != shown) {
            count->SetText(shown);
        }
    }
    RefreshProgress(produce);
}

int ProduceDialog::GetProducedCount() {
    Produce* produce = produce_.Get();
    return produce != nullptr ? produce->GetProducedCount() : 0;
}

std::string ProduceDialog::GetProducedCountString() {
    Produce* produce = produce_.Get();
    return Extensions::ToFraction(GetProducedCount(),
                                  produce != nullptr ? produce->GetProduceLimit() : 0);
}

void ProduceDialog::RefreshProgress(Produce& produce) {
    const bool full = produce.IsLimitReached();
    ProgressBar* bar = progressBar.Get();
    if (bar != nullptr && decorationConfig_ != nullptr) {
        bar->SetBarColor(
            static_cast<engine::Color>(full ? decorationConfig_->progressBarGreenColor
                                            : decorationConfig_->progressBarLightBlueColor));
    }
    if (bar != nullptr) {
        // At the limit the bar gets a plain 1, because the normalized progress goes above 1 once a
        // manual producer's time runs on past its limit.
        bar->SetValue(full ? 1.0F : produce.GetProductionProgressNormalized());
    }
    if (engine::Text* text = progressText.Get()) {
        text->SetText(full && localizationService_ != nullptr
                          ? localizationService_->GetLocalizedString(fullMessage)
                          : produce.GetProductionTimeLeft());
    }
}

}  // namespace game
