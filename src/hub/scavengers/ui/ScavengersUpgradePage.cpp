/*
 * Fills the upgrade tab with pooled rows and keeps them in step with claims, car level changes and
 * scene changes. Refresh decides what the page shows, gives the old rows back and awaits Populate,
 * which takes rows from the pool one at a time. Claiming a row leads through OnClaim, its closing
 * animation and RowClosed, and an emptied list starts Refresh again. Work that spans a wait is
 * guarded by a Ref to the page and by the shared generation counter, which ReturnRows and
 * OnDestroy raise. Construct must run before rows can be built, as it supplies the services.
 */
#include "hub/scavengers/ui/ScavengersUpgradePage.h"

#include <algorithm>

#include "assets/pools/IUiPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/ScavengersConfig.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/audiofx/ISpriteFlight.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/scavengers/IScavengersFacade.h"
#include "hub/scavengers/IScavengersUpgradesService.h"
#include "hub/scavengers/ui/ScavengersLevelWidget.h"
#include "hub/scavengers/ui/ScavengersObjectiveWidget.h"
#include "hub/scavengers/ui/ScavengersUnlockExpeditionWidget.h"

namespace game {

void ScavengersUpgradePage::Describe(engine::Schema<ScavengersUpgradePage>& s) {
    s.Field("upgradeNotification", &ScavengersUpgradePage::upgradeNotification);
    s.Field("objectivesHolder", &ScavengersUpgradePage::objectivesHolder);
    s.Field("noAvailableUpgrades", &ScavengersUpgradePage::noAvailableUpgrades);
    s.Field("unlockExpeditionWidget", &ScavengersUpgradePage::unlockExpeditionWidget);
    s.Field("scavengersLevelWidget", &ScavengersUpgradePage::scavengersLevelWidget);
}

void ScavengersUpgradePage::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ScavengersUpgradePage::Construct);
}

void ScavengersUpgradePage::Construct(IScavengersFacade& scavengers, IConfigsService& configs,
                                      ISceneService& scenes, IUiPool& uiPool,
                                      IGarageProgressService& garage, ISpriteFlight& flights) {
    scavengers_ = &scavengers;
    configs_ = &configs;
    uiPool_ = &uiPool;
    flights_ = &flights;
    // Dropping earlier subscriptions first keeps a second Construct from running Refresh twice for
    // one car level update.
    subscriptions_.Clear();
    // Whether the level's zone is reachable follows the truck level.
    subscriptions_.Add(garage.OnCarLevelUpdated(), [this](int) { Refresh().Forget(); });
    // Once a scene change starts, a late car level update can no longer start a rebuild.
    subscriptions_.Add(scenes.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
}

// Before injection this does nothing. Without a config for the current level it shows
// noAvailableUpgrades and builds no rows.
engine::Task<void> ScavengersUpgradePage::Refresh() {
    if (scavengers_ == nullptr) {
        co_return;
    }
    IScavengersUpgradesService& upgrades = scavengers_->Upgrades();
    const int level = upgrades.GetCurrentLevelIndex();
    const bool exists = upgrades.IsConfigForLevelExist(level);
    if (noAvailableUpgrades) {
        noAvailableUpgrades->SetActive(!exists);
    }
    bool zoneShown = false;
    if (unlockExpeditionWidget) {
        // Setup and Refresh come before IsVisible, because its answer decides whether the
        // objectives are hidden. With no widget assigned, zoneShown stays false and the objectives
        // stay visible.
        unlockExpeditionWidget->Setup(upgrades.GetConfig(level));
        unlockExpeditionWidget->Refresh();
        zoneShown = unlockExpeditionWidget->IsVisible();
    }
    if (objectivesHolder) {
        objectivesHolder->gameObject()->SetActive(!zoneShown);
    }
    if (exists) {
        // ReturnRows raises the generation, so it must run before the number is handed to
        // Populate. If it goes from 4 to 5, this run carries 5; a later Refresh makes it 6 and the
        // older run stops at its next check.
        ReturnRows();
        const engine::Ref<ScavengersUpgradePage> self(this);
        co_await Populate(level, *generation_);
        if (!self) {
            co_return;
        }
    }
    RefreshNotification();
}

engine::Task<void> ScavengersUpgradePage::Populate(int levelIndex, int generation) {
    const ScavengersLevelConfig* config = scavengers_->Upgrades().GetConfig(levelIndex);
    if (config == nullptr) {
        co_return;
    }
    // The list is copied because the loop is suspended between rows and keeps indexing it
    // afterwards.
    const std::vector<ScavengerUpgrade> upgrades = config->upgrades;
    const std::shared_ptr<int> current = generation_;
    const engine::Ref<ScavengersUpgradePage> self(this);
    for (int u = 0; u < static_cast<int>(upgrades.size()); ++u) {
        // Claimed upgrades get no row but still use up their index, so u remains the position in
        // the config and not the position in objectiveWidgets_.
        if (scavengers_->Upgrades().IsUpgradeClaimed(levelIndex, u)) {
            continue;
        }
        ScavengersObjectiveWidget* row = co_await uiPool_->TakeScavengersObjectiveWidget();
        if (row == nullptr) {
            co_return;
        }
        // The row is not in objectiveWidgets_ yet, so a rebuild during the wait could not have
        // returned it; a superseded run has to give it back itself.
        if (!self || *current != generation) {
            uiPool_->Put(row);
            co_return;
        }
        if (objectivesHolder) {
            row->transform()->SetParent(objectivesHolder.Get(), false);
        }
        row->transform()->SetLocalScale(engine::Vector3::one);
        // The row is listed before Setup is awaited, so that a rebuild during that wait finds it
        // and returns it to the pool.
        objectiveWidgets_.emplace_back(row);
        co_await row->Setup(
            upgrades[u], levelIndex, u,
            [this](ScavengersObjectiveWidget& claimed, int l, int up) { OnClaim(claimed, l, up); });
        // No Put here, unlike the check above: ReturnRows has already returned the listed row, and
        // a second Put would hand it in twice.
        if (!self || *current != generation) {
            co_return;
        }
        // The delay follows the upgrade index: upgrade 2 starts after 2 * 0.06 = 0.12 seconds.
        row->PlayAppearAnimation(static_cast<float>(u) * ANIMATION_DELAY_PER_OBJECTIVE);
    }
}

// Replays the appear animation on the rows already present and rebuilds nothing. Here the delay
// follows the position in the list, so the first row starts at once.
void ScavengersUpgradePage::Show() {
    gameObject()->SetActive(true);
    for (std::size_t i = 0; i < objectiveWidgets_.size(); ++i) {
        if (ScavengersObjectiveWidget* row = objectiveWidgets_[i].Get()) {
            row->PlayAppearAnimation(static_cast<float>(i) * ANIMATION_DELAY_PER_OBJECTIVE);
        }
    }
}

void ScavengersUpgradePage::ReturnRows() {
    // Raised even when the list is empty, since a population may still be waiting for its first
    // row.
    ++*generation_;
    for (const engine::Ref<ScavengersObjectiveWidget>& row : objectiveWidgets_) {
        if (row) {
            uiPool_->Put(row.Get());
        }
    }
    objectiveWidgets_.clear();
}

void ScavengersUpgradePage::OnDestroy() {
    // Makes a population that is still waiting stale.
    ++*generation_;
    Widget::OnDestroy();
}

void ScavengersUpgradePage::OnClaim(ScavengersObjectiveWidget& row, int levelIndex,
                                    int upgradeIndex) {
    (void)upgradeIndex;
    const auto database = configs_->Database();
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    engine::Image* icon = scavengersLevelWidget ? scavengersLevelWidget->ScavIcon() : nullptr;
    SpriteFlightData flight;
    flight.spawnPosition = row.ExperienceTransform()->Position();
    // Without a level icon the flight ends where it starts.
    flight.targetPosition =
        icon != nullptr ? icon->transform()->Position() : row.ExperienceTransform()->Position();
    flight.sprite = decoration != nullptr ? decoration->scavengersIcon : SpriteAddress();
    flight.flightType = FlightType::FromUI;
    flight.solidAmount = row.ExperienceReward();
    // The flight can end after this call, so the callback holds its own Ref and the claimed
    // level's index rather than reading the page.
    const engine::Ref<ScavengersLevelWidget> level = scavengersLevelWidget;
    flight.onEnd = [level, levelIndex] {
        if (level) {
            level->RefreshFor(levelIndex);
        }
    };
    if (ISounds* sounds = GetSounds()) {
        flight.spawnSound = sounds->Events().uiSpawnScavSprite;
        flight.countSound = sounds->Events().uiCountScavSprite;
    }
    // The flight takes its position and amount from the row before Close starts, because closing
    // ends with the row going back to the pool.
    flights_->Show(std::move(flight));
    const engine::Ref<ScavengersUpgradePage> self(this);
    const engine::Ref<ScavengersObjectiveWidget> closing(&row);
    row.Close([self, closing] {
        if (self && closing) {
            self->RowClosed(*closing.Get());
        }
    });
}

// Takes the closed row out of the list before pooling it, so a later ReturnRows cannot return it
// again. With rows left, they and the notification are refreshed; with none left, Refresh reads
// the current level anew and updates the notification itself.
void ScavengersUpgradePage::RowClosed(ScavengersObjectiveWidget& row) {
    const auto found = std::find_if(
        objectiveWidgets_.begin(), objectiveWidgets_.end(),
        [&row](const engine::Ref<ScavengersObjectiveWidget>& r) { return r.Get() == &row; });
    // A rebuild meanwhile has returned it already.
    if (found == objectiveWidgets_.end()) {
        return;
    }
    objectiveWidgets_.erase(found);
    uiPool_->Put(&row);
    for (const engine::Ref<ScavengersObjectiveWidget>& rest : objectiveWidgets_) {
        if (rest) {
            rest->Refresh();
        }
    }
    if (objectiveWidgets_.empty()) {
        Refresh().Forget();
        return;
    }
    RefreshNotification();
}

void ScavengersUpgradePage::RefreshNotification() {
    if (!upgradeNotification) {
        return;
    }
    // Only the first row counts: a claimable second row does not light the notification. The empty
    // check must come first, since front() on an empty vector is undefined.
    upgradeNotification->SetActive(!objectiveWidgets_.empty() && objectiveWidgets_.front() &&
                                   objectiveWidgets_.front()->IsClaimable());
}

}  // namespace game
