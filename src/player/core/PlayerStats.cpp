/*
 * Keeps the player's stats and the timed damage and speed powerups. Base values are rebuilt from
 * the configuration and bought perks at start, after each perk purchase and whenever the active
 * bonuses are listed. GetStat adds charms and modifiers on top at the moment of the call, so these
 * need no rebuild. Powerups stay outside GetStat: they have their own multipliers, are started by
 * PickupPowerup and run down in Tick.
 */
#include "player/core/PlayerStats.h"

#include <algorithm>
#include <string>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/items/ITrinketsFacade.h"
#include "foundation/contracts/liveops/IPerkService.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/TimeHelper.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "ui/world/WorldDialog.h"

namespace game {

PlayerStats::PlayerStats(IConfigsService& configsService, ISceneService& sceneService,
                         IPerkService& perkService, UIManagerProvider& uiManagerProvider,
                         ITrinketsFacade& trinketsFacade, IDiagnosisService& diagnosisService)
    : configsService_(configsService),
      perkService_(perkService),
      uiManagerProvider_(uiManagerProvider),
      trinketsFacade_(trinketsFacade),
      diagnosisService_(diagnosisService) {
    // A scene change stops the timers' end events only; the time left still counts down.
    sceneChange_ = engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] {
        damagePowerup_.enabled = false;
        speedPowerup_.enabled = false;
    });
    // Either kind of purchase rebuilds everything from the total counts, so no perk is added
    // twice.
    minorPurchased_ = engine::ScopedSubscription(perkService.OnMinorPerkPurchased(),
                                                 [this] { UpdateStatsWithPerks(); });
    majorPurchased_ = engine::ScopedSubscription(perkService.OnMajorPerkPurchased(),
                                                 [this] { UpdateStatsWithPerks(); });
}

void PlayerStats::Initialize() {
    const DiagnosisBlock scope = diagnosisService_.Start(kDiagnosisScope);
    // Fills the stats before onStatsInitialized_ is raised, so its listeners can read them.
    // onStatsRefreshed_ has already fired by then.
    UpdateStatsWithPerks();
    onStatsInitialized_.Raise();
    isInitialized_ = true;
}

void PlayerStats::Dispose() {
    sceneChange_.Reset();
    minorPurchased_.Reset();
    majorPurchased_.Reset();
}

void PlayerStats::ResetBaseStats() {
    // Each known stat gets an entry, even at zero, because GetStat returns 0 for a missing one
    // without looking at charms or modifiers.
    baseStatsById_.clear();
    for (const PlayerStatTypeId stat : EnumValues<PlayerStatTypeId>()) {
        baseStatsById_[stat] = 0.0F;
    }
    // Must follow the loop, which would otherwise set it back to zero. Perks are then added on top
    // of this configured start value.
    baseStatsById_[PlayerStatTypeId::CriticalDamageMultiplier] =
        configsService_.RemoteGameConfig().combatBalance.baseCritDamageMultiplier;
}

const PlayerBonusDatabase* PlayerStats::BonusDatabase() const {
    const ConfigPtr<DatabaseConfig> database = configsService_.Database();
    const PlayerBonusDatabase* bonuses =
        database != nullptr ? database->playerBonusDatabase.Get() : nullptr;
    if (bonuses == nullptr) {
        const std::string key = database != nullptr ? database->playerBonusDatabase.Key() : "";
        engine::log::Error("PlayerStats: the perk database \"" + key +
                           "\" did not load; no perk levels count");
    }
    return bonuses;
}

// Adds the boosts of the first purchased levels to the base stats. With 10 levels and 12 perks
// bought, 10 count and the error is logged; a negative count adds nothing.
void PlayerStats::AddPerks(const PlayerBonusDatabase* database, int purchased, bool major) {
    // A missing database counts as zero levels, so the loop below does not run and the null
    // pointer is never read.
    const auto levels = static_cast<int>(database != nullptr ? database->levels.size() : 0);
    const int counted = std::clamp(purchased, 0, levels);
    if (purchased > levels) {
        engine::log::Error("PlayerStats: " + std::to_string(purchased) +
                           (major ? " major" : " minor") + " perks bought but only " +
                           std::to_string(levels) + " perk levels exist; the rest count nothing");
    }
    for (int i = 0; i < counted; ++i) {
        const BoosterLevelData& level = database->levels[static_cast<std::size_t>(i)];
        // One level row serves both kinds of perk: minor perks take its left boost, major ones its
        // right. Three minor perks and one major therefore use the left boosts of rows 0 to 2 and
        // the right boost of row 0.
        const SingleBoostData& boost = major ? level.rightBoost : level.leftBoost;
        // Several levels may boost the same stat; their amounts add up.
        baseStatsById_[boost.boost] += boost.increaseAmount;
    }
}

void PlayerStats::UpdateStatsWithPerks() {
    // Clearing first is what makes repeated calls give the same result. Modifiers are kept in
    // their own list and survive the rebuild.
    ResetBaseStats();
    const PlayerBonusDatabase* database = BonusDatabase();
    AddPerks(database, perkService_.GetPurchasedMinorPerk(), false);
    AddPerks(database, perkService_.GetPurchasedMajorPerk(), true);
    // Raised last, when both kinds of perk are in. Listeners must not call GetAllActiveBonuses,
    // which runs this method again and would recurse.
    onStatsRefreshed_.Raise();
}

float PlayerStats::GetStat(PlayerStatTypeId stat) const {
    const auto found = baseStatsById_.find(stat);
    // Before the first rebuild the map is empty, so stats read as 0 whatever the charms and
    // modifiers are.
    if (found == baseStatsById_.end()) {
        return 0.0F;
    }
    const float base = found->second;
    const float charm = trinketsFacade_.CharmsCalculator().GetCharmBonus(stat);
    // With a base of 50, a charm of 5, one Increase of 10 and one IncreaseInPercents of 20, the
    // modifiers give 10 + 20 * 50 / 100 = 20 and the stat is 75.
    return base + charm + ModifiersTotal(stat, base);
}

// Returns only the amount to add to the base, not the finished stat; it is 0 when no modifier
// matches.
float PlayerStats::ModifiersTotal(PlayerStatTypeId stat, float base) const {
    float total = 0.0F;
    for (const StatModifier& modifier : statsModifiers_) {
        if (modifier.LinkedStatTypeId != stat) {
            continue;
        }
        switch (modifier.OperationTypeId) {
            case StatModifierOperationTypeId::Increase:
                total += modifier.Value;
                break;
            case StatModifierOperationTypeId::Decrease:
                total -= modifier.Value;
                break;
            case StatModifierOperationTypeId::Multiply:
                total *= modifier.Value;
                break;
            case StatModifierOperationTypeId::IncreaseInPercents:
                // The percentage is of the perk base alone, so neither charms nor earlier
                // modifiers enlarge it.
                total += modifier.Value * base / 100.0F;
                break;
            case StatModifierOperationTypeId::DecreaseInPercents:
                total -= modifier.Value * base / 100.0F;
                break;
            default:
                engine::log::Error("PlayerStats: Unknown operation type " +
                                   EnumText(modifier.OperationTypeId));
                break;
        }
    }
    return total;
}

float PlayerStats::GetTotalItemFind() const {
    return GetStat(PlayerStatTypeId::ItemFind);
}

float PlayerStats::GetDamagePowerupMultiplier() const {
    // Depends on the timer and not on the enabled flag, so a scene change does not cut the bonus
    // short. An increase of 0.5 gives a multiplier of 1.5.
    return damagePowerup_.HasEnded() ? 1.0F : 1.0F + damagePowerup_.increaseValue;
}

float PlayerStats::GetSpeedPowerupMultiplier() const {
    return speedPowerup_.HasEnded() ? 1.0F : 1.0F + speedPowerup_.increaseValue;
}

void PlayerStats::PickupPowerup(bool damageIncrease, bool speedIncrease) {
    const BonusBalance& balance = configsService_.RemoteGameConfig().bonusBalance;
    // The two flags are independent; one pickup can start both powerups.
    if (damageIncrease) {
        StartPowerup(damagePowerup_, balance.increaseDamagePowerup, true, onDamagePowerupChange_);
    }
    if (speedIncrease) {
        StartPowerup(speedPowerup_, balance.increaseSpeedPowerup, false, onSpeedPowerupChange_);
    }
}

void PlayerStats::StartPowerup(PowerupBonus& powerup, float increase, bool isDamage,
                               engine::Event<bool>& changed) {
    const float duration = configsService_.RemoteGameConfig().bonusBalance.powerupActiveTime;
    powerup.enabled = true;
    // A pickup during a running powerup restarts the time and does not extend it: with 10 seconds
    // left of 30, it goes back to 30, not 40.
    powerup.secondsLeft = duration;
    powerup.secondsOverall = duration;
    powerup.increaseValue = increase;
    IUIManager* ui = uiManagerProvider_.UIManager;
    WorldDialog* world = ui != nullptr ? ui->GetDialog<WorldDialog>() : nullptr;
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    // Only the on-screen notice depends on the dialog and the player; the powerup itself starts
    // without them.
    if (world != nullptr && player != nullptr) {
        world->ShowPowerInfo(increase, isDamage, *player->transform());
    }
    // Sent on every pickup, so listeners can get true again without a false in between.
    changed.Raise(true);
}

void PlayerStats::Tick() {
    AdvancePowerup(damagePowerup_, onDamagePowerupChange_);
    AdvancePowerup(speedPowerup_, onSpeedPowerupChange_);
}

void PlayerStats::AdvancePowerup(PowerupBonus& powerup, engine::Event<bool>& changed) {
    // The end is checked before time is subtracted, so a timer that runs out in one tick raises
    // its end event on the next. Clearing the flag makes the event fire once per start.
    if (powerup.enabled && powerup.HasEnded()) {
        powerup.enabled = false;
        changed.Raise(false);
        return;
    }
    // Also runs when the flag is off, which is how the time keeps falling after a scene change.
    // The next pickup overwrites whatever value is left.
    powerup.secondsLeft -= Helper::Time().RealUnscaledDeltaTime();
}

std::map<PlayerStatTypeId, float> PlayerStats::GetAllActiveBonuses() {
    // Rebuilds first so the list is current; as a side effect onStatsRefreshed_ is raised on every
    // call.
    UpdateStatsWithPerks();
    std::map<PlayerStatTypeId, float> active;
    for (const auto& [stat, value] : baseStatsById_) {
        // Only positive base values are listed, without charms or modifiers. A stat that no perk
        // raises still appears if its configured start value is above zero.
        if (value > 0.0F) {
            active.emplace(stat, value);
        }
    }
    return active;
}

void PlayerStats::AddStatModifier(StatModifier modifier) {
    // Takes effect at the next GetStat and raises no event. Duplicates are kept, so the same
    // modifier added twice counts twice.
    statsModifiers_.push_back(modifier);
}

void PlayerStats::RemoveStatModifier(StatModifier modifier) {
    // Removes just the first equal entry, so each add needs its own remove. Removing one that is
    // not in the list does nothing.
    const auto found = std::find(statsModifiers_.begin(), statsModifiers_.end(), modifier);
    if (found != statsModifiers_.end()) {
        statsModifiers_.erase(found);
    }
}

}  // namespace game
