/*
 * Shows the current scavengers level and reacts to its progress bar. Upgrade data flows from the
 * service through ShowBar into the bar, and the bar's own events come back as a colour change or,
 * when it is full, as the step to the next level. That loop lets a visible widget finish its fill
 * before the level changes on screen. A widget that is not visible redraws directly when the
 * service reports a new level.
 */
#include "hub/scavengers/ui/ScavengersLevelWidget.h"

#include <algorithm>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/NumberText.h"
#include "hub/scavengers/IScavengersBalanceCalculator.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "hub/scavengers/ui/ScavengersItemFindWidget.h"

namespace game {

void ScavengersLevelWidget::Describe(engine::Schema<ScavengersLevelWidget>& s) {
    s.Field("levelProgressBar", &ScavengersLevelWidget::levelProgressBar);
    s.Field("levelProgressBarText", &ScavengersLevelWidget::levelProgressBarText);
    s.Field("levelText", &ScavengersLevelWidget::levelText);
    s.Field("nextItemFindIcon", &ScavengersLevelWidget::nextItemFindIcon);
    s.Field("nextLevelItemFindRewardText", &ScavengersLevelWidget::nextLevelItemFindRewardText);
    s.Field("progressBarFillImage", &ScavengersLevelWidget::progressBarFillImage);
    s.Field("scavengersItemFindWidget", &ScavengersLevelWidget::scavengersItemFindWidget);
    s.Field("scavIcon", &ScavengersLevelWidget::scavIcon);
}

void ScavengersLevelWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengersLevelWidget::Construct);
}

void ScavengersLevelWidget::Construct(IScavengersFacade& scavengers, ISceneService& scenes,
                                      ILocalizationService& localization,
                                      IConfigsService& configs) {
    scavengers_ = &scavengers;
    localization_ = &localization;
    configs_ = &configs;
    subscriptions_.Clear();
    // ShowBar and the caption code use these three parts without further checks, so a widget
    // lacking one logs the error, hides itself and subscribes to nothing.
    if (!levelProgressBar || !levelProgressBarText || !levelText) {
        engine::log::Error("[ScavengersLevelWidget] " + gameObject()->Name() +
                           " misses its bar, bar text or level text");
        gameObject()->SetActive(false);
        return;
    }
    // The tint follows the value the bar reports, not the target given to it, so it changes along
    // with the bar.
    subscriptions_.Add(levelProgressBar->OnProgressChange,
                       [this](float value, bool) { RefreshBarColor(value); });
    subscriptions_.Add(levelProgressBar->OnProgressFilled, [this] { LevelFilled(); });
    // While shown, the filled bar does the work.
    subscriptions_.Add(scavengers.Upgrades().OnNewLevel(), [this](int) {
        // ActiveInHierarchy also counts hidden parents, so a widget inside a closed dialog goes
        // straight to the new level without a flight.
        if (!gameObject()->ActiveInHierarchy()) {
            RefreshForCurrentLevel();
        }
    });
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    // Runs after the subscriptions, so a progress change raised by this first draw already reaches
    // RefreshBarColor.
    RefreshForCurrentLevel();
}

void ScavengersLevelWidget::RefreshForCurrentLevel() {
    if (scavengers_ == nullptr || !levelText) {
        return;
    }
    const int level = scavengers_->Upgrades().GetCurrentLevelIndex();
    ShowBar(level, true);
    // Level indices start at zero and the caption at one: index 0 is shown as level 1.
    levelText->SetText(localization_->GetLocalizedString("LEVEL") + " " +
                       std::to_string(level + 1));
    ShowNextItemFind(level);
}

void ScavengersLevelWidget::RefreshFor(int levelIndex) {
    if (scavengers_ == nullptr || !levelProgressBar) {
        return;
    }
    // Passing false sends even a zero value through SetValue, so the bar is not snapped for a
    // level asked for by index.
    ShowBar(levelIndex, false);
    ShowNextItemFind(levelIndex);
}

std::string ScavengersLevelWidget::GetItemFindRewardText(int levelIndex) {
    return "+ " + std::to_string(scavengers_->Calculator().GetItemFindIncreaseForLevel(levelIndex));
}

// Sets bar and text from the claimed and total experience. With 30 of 120 claimed the bar gets
// 0.25 and the text reads 30/120.
void ScavengersLevelWidget::ShowBar(int levelIndex, bool snapWhenEmpty) {
    IScavengersUpgradesService& upgrades = scavengers_->Upgrades();
    const int total = upgrades.GetTotalExperienceForLevel(levelIndex);
    const int claimed = upgrades.GetClaimedExperienceForLevel(levelIndex);
    // A total of zero gives an empty bar instead of a division by zero. The casts keep the
    // fraction, which integer division would drop.
    const float value = total > 0 ? static_cast<float>(claimed) / static_cast<float>(total) : 0.0F;
    // An empty bar after a level-up snaps back rather than draining.
    if (value == 0.0F && snapWhenEmpty) {
        levelProgressBar->DirectValue(value);
    } else {
        levelProgressBar->SetValue(value);
    }
    levelProgressBarText->SetText(std::to_string(claimed) + "/" + std::to_string(total));
}

// Text and icon appear together, and only for a level that has a config; past the configured
// levels both are hidden.
void ScavengersLevelWidget::ShowNextItemFind(int levelIndex) {
    const bool configured = scavengers_->Upgrades().GetConfig(levelIndex) != nullptr;
    if (nextLevelItemFindRewardText) {
        nextLevelItemFindRewardText->gameObject()->SetActive(configured);
        if (configured) {
            nextLevelItemFindRewardText->SetText(GetItemFindRewardText(levelIndex));
        }
    }
    if (nextItemFindIcon) {
        nextItemFindIcon->gameObject()->SetActive(configured);
    }
}

// A value of 1 or more is green and anything below is white, so 0.99 is still white. Without the
// image or the decoration config the tint is left alone.
void ScavengersLevelWidget::RefreshBarColor(float value) {
    const auto database = configs_->Database();
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    if (!progressBarFillImage || decoration == nullptr) {
        return;
    }
    progressBarFillImage->SetColor(
        static_cast<engine::Color>(value >= 1.0F ? decoration->green : decoration->white));
}

// By the time the bar is full, the service index is taken to be on the next level. At index 3 the
// flight therefore shows the gain of index 2; the clamp keeps index 0 from asking for level -1.
void ScavengersLevelWidget::LevelFilled() {
    const int level = scavengers_->Upgrades().GetCurrentLevelIndex();
    if (scavengersItemFindWidget) {
        scavengersItemFindWidget->Setup(
            scavengers_->Calculator().GetItemFindIncreaseForLevel(std::max(level - 1, 0)));
    }
    // Redraws for the level the service now reports; if nothing is claimed there yet, ShowBar
    // snaps the bar to zero.
    RefreshForCurrentLevel();
}

}  // namespace game
