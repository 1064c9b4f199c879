/*
 * Declares the stat table other player code reads through IPlayerStats: a map of base values, a
 * list of run-time modifiers and two timed power-ups. Perk purchases and scene changes reach it
 * through subscriptions it holds, while other code adds modifiers, picks up power-ups and calls
 * Tick. Results go out both as getters and as events, so a listener can react to a change without
 * polling each frame.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "player/core/IPlayerStats.h"

namespace game {

class IConfigsService;
class IDiagnosisService;
class IPerkService;
class ISceneService;
class ITrinketsFacade;
class PlayerBonusDatabase;
class UIManagerProvider;

// The player's stat table for the whole run. Base values are rebuilt from the bought perks and
// never saved; modifiers live in memory; the power-ups run on real time and are advanced only
// by the player core's frame step.
class PlayerStats final : public IPlayerStats, public engine::IDisposable {
public:
    static constexpr const char* kDiagnosisScope = "PlayerStats update stats with perks";

    using Deps = engine::Deps<IConfigsService, ISceneService, IPerkService, UIManagerProvider,
                              ITrinketsFacade, IDiagnosisService>;
    using Contracts = engine::Contracts<IPlayerStats, engine::IDisposable>;

    // No field keeps sceneService, so whatever needs it has to be done inside the constructor. The
    // other five services are kept as references and must outlive this object.
    PlayerStats(IConfigsService& configsService, ISceneService& sceneService,
                IPerkService& perkService, UIManagerProvider& uiManagerProvider,
                ITrinketsFacade& trinketsFacade, IDiagnosisService& diagnosisService);

    bool IsInitialized() const override { return isInitialized_; }
    // Returns the live member, not a snapshot: a caller holding the reference sees later pickups
    // and ticks.
    const PowerupBonus& DamagePowerup() const override { return damagePowerup_; }
    const PowerupBonus& SpeedPowerup() const override { return speedPowerup_; }
    engine::Event<bool>& OnDamagePowerupChange() override { return onDamagePowerupChange_; }
    engine::Event<bool>& OnSpeedPowerupChange() override { return onSpeedPowerupChange_; }
    engine::Event<>& OnStatsRefreshed() override { return onStatsRefreshed_; }
    engine::Event<>& OnStatsInitialized() override { return onStatsInitialized_; }

    float GetStat(PlayerStatTypeId stat) const override;
    float GetTotalItemFind() const override;
    float GetDamagePowerupMultiplier() const override;
    float GetSpeedPowerupMultiplier() const override;
    void PickupPowerup(bool damageIncrease, bool speedIncrease) override;
    // Returned by value, so the caller may change its map without touching the table.
    std::map<PlayerStatTypeId, float> GetAllActiveBonuses() override;
    void Initialize() override;
    void AddStatModifier(StatModifier modifier) override;
    void RemoveStatModifier(StatModifier modifier) override;
    void Tick() override;
    void Dispose() override;

private:
    void UpdateStatsWithPerks();
    void ResetBaseStats();
    // The levels of the shipped database; none (logged) when it did not load.
    const PlayerBonusDatabase* BonusDatabase() const;
    void AddPerks(const PlayerBonusDatabase* database, int purchased, bool major);
    // Takes the base value as an argument and is const, so computing a total never writes back
    // into baseStatsById_.
    float ModifiersTotal(PlayerStatTypeId stat, float base) const;
    void StartPowerup(PowerupBonus& powerup, float increase, bool isDamage,
                      engine::Event<bool>& changed);
    // The power-up and the event must be of the same kind, damage with damage and speed with
    // speed; the types are identical, so the compiler won't catch a mix-up.
    void AdvancePowerup(PowerupBonus& powerup, engine::Event<bool>& changed);

    IConfigsService& configsService_;
    IPerkService& perkService_;
    UIManagerProvider& uiManagerProvider_;
    ITrinketsFacade& trinketsFacade_;
    IDiagnosisService& diagnosisService_;
    bool isInitialized_ = false;
    PowerupBonus damagePowerup_;
    PowerupBonus speedPowerup_;
    engine::Event<bool> onDamagePowerupChange_;
    engine::Event<bool> onSpeedPowerupChange_;
    engine::Event<> onStatsRefreshed_;
    engine::Event<> onStatsInitialized_;
    // GetStat is const and so can't use operator[] here, which would insert a zero for a stat that
    // has no entry.
    std::map<PlayerStatTypeId, float> baseStatsById_;
    std::vector<StatModifier> statsModifiers_;
    // Declared last, so these are destroyed first, while the maps, power-ups and events above them
    // still exist.
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription minorPurchased_;
    engine::ScopedSubscription majorPurchased_;
};

}  // namespace game
