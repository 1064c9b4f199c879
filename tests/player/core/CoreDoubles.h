/*
 * Supplies in-memory implementations of the player core's interfaces, whose answers come from
 * public fields that a test writes directly. The event accessors return references to those same
 * fields, so an event raised through the field reaches whoever subscribed through the interface.
 * FakePlayerCore gathers the stats, equipment and rig doubles into one facade and acts as its own
 * skin, provider and combat service. Calls that have nothing to report mostly return an inert
 * value such as zero, false or null, while a few that must return a reference throw
 * std::logic_error, so an unexpected call shows up at once.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/records/ItemType.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IEquipmentUpgrade.h"
#include "foundation/contracts/items/ITrinketsFacade.h"
#include "foundation/contracts/liveops/IPerkService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "persistence/records/ItemRecords.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerRigAssetProvider.h"

// Stand-ins for what the player core reads, each with the values a test sets.
namespace game::core_test {

// Perk purchases as two plain counts. Storing a count raises no event, so a test that wants
// listeners to react has to raise minorPurchased or majorPurchased itself.
class FakePerks : public IPerkService {
public:
    PerkAvailability NextMinorUpgradeAvailable() override { return {}; }
    PerkAvailability NextMajorUpgradeAvailable() override { return {}; }
    // The index is the count less one: minor = 3 gives index 2, and the starting count of 0 gives
    // -1, meaning nothing is purchased.
    int GetPurchasedMinorPerkIndex() const override { return minor - 1; }
    int GetPurchasedMajorPerkIndex() const override { return major - 1; }
    int GetPurchasedMinorPerk() const override { return minor; }
    int GetPurchasedMajorPerk() const override { return major; }
    void SetPurchasedMajorPerk(int value) override { major = value; }
    void SetPurchasedMinorPerk(int value) override { minor = value; }
    // Leaves both counts as they are, so the purchased perks read the same afterwards.
    void PurchaseAllPerks() override {}
    bool IsAllPerksUnlocked() override { return false; }
    int GetMinorBoostersCount() override { return 0; }
    bool ExpeditionRequirementMet(const BoosterLevelData&) override { return true; }
    engine::Event<>& OnMinorPerkPurchased() override { return minorPurchased; }
    engine::Event<>& OnMajorPerkPurchased() override { return majorPurchased; }

    int minor = 0;
    int major = 0;
    engine::Event<> minorPurchased;
    engine::Event<> majorPurchased;
};

// One object plays the facade and both calculators, so the references handed out stay valid
// exactly as long as the double does.
class FakeTrinkets : public ITrinketsFacade, public ICharmsCalculator, public ITrinketsCalculator {
public:
    ICharmsCalculator& CharmsCalculator() override { return *this; }
    ITrinketsCalculator& TrinketsCalculator() override { return *this; }
    engine::Event<>& OnTrinketUpgraded() override { return trinketUpgraded; }
    engine::Event<>& OnCharmUpgraded() override { return charmUpgraded; }
    // Any modifier other than Percentage gives 0, whatever the map holds. Looking up with
    // operator[] inserts a zero entry for an unset stat, so the result is 0 there too, but the map
    // grows by the read.
    float CalculateTotalBonus(PlayerStatTypeId stat, Modifier modifier) override {
        return modifier == Modifier::Percentage ? charmPercent[stat] : 0.0F;
    }
    // Reads its own map: a percentage set in charmPercent does not show here, nor the other way
    // round. An unset stat is inserted as 0.
    float GetCharmBonus(PlayerStatTypeId stat) override { return charm[stat]; }
    int CalculateTotalAttackBonus() override { return attack; }
    int CalculateTotalHealthBonus() override { return health; }

    std::map<PlayerStatTypeId, float> charmPercent;
    std::map<PlayerStatTypeId, float> charm;
    int attack = 0;
    int health = 0;
    engine::Event<> trinketUpgraded;
    engine::Event<> charmUpgraded;
};

// An upgrade that only raises its event when the test says so.
class FakeEquipmentUpgrade : public IEquipmentUpgrade {
public:
    // The out parameter is written even though the call fails, so a caller that looks at the
    // result after a false return finds Error and not a stale value.
    bool TryUpgrade(Equipment&, bool, UpgradeResult& result) override {
        result = UpgradeResult::Error;
        return false;
    }
    std::pair<UpgradeResult, int> UpgradeEquipment(Equipment&, bool) override {
        return {UpgradeResult::Error, 0};
    }
    bool IsUpgradeAvailable(const Equipment&) override { return false; }
    bool AnyUpgradeAvailable(const std::vector<Equipment*>&) override { return false; }
    bool AnyEquippedUpgradeAvailable(const std::vector<Equipment*>&) override { return false; }
    engine::Event<Equipment&>& OnEquipmentUpgrade() override { return upgraded; }

    // Carries a mutable reference, so the test must keep the piece alive while the event is being
    // raised.
    engine::Event<Equipment&> upgraded;
};

// A rig whose strategy writes down each slot it dresses; without one it logs as the rig does.
class FakeRig : public IPlayerRigService, public IPlayerRigStrategy {
public:
    engine::Event<RigPartTemplate>& OnRigPartChangeRequested() override { return partRequested; }
    engine::Event<>& OnRigRefreshRequested() override { return refreshRequested; }
    void SetRigPart(const std::string&) override {}
    // The task already holds its result, an empty list of parts.
    engine::Task<std::vector<RigPartTemplate>> GetRigParts() override {
        return engine::Task<std::vector<RigPartTemplate>>::FromResult({});
    }
    void SetRigPart(RigPartTemplate) override {}
    // The object is its own strategy, so slots dressed through the returned pointer land in this
    // object's dressed list. With hasStrategy false the caller gets null and an error is logged as
    // well.
    IPlayerRigStrategy* GetStrategy() override {
        if (!hasStrategy) {
            engine::log::Error("PlayerAvatarService: Strategy is null");
            return nullptr;
        }
        return this;
    }
    void RefreshRig() override {}
    // Of the SetRigPart overloads, this is the one that records. Repeats are kept: dressing the
    // same slot twice leaves two entries, in call order.
    void SetRigPart(ItemType slot) override { dressed.push_back(slot); }
    void SetRigPart(SkinTypeId) override {}

    bool hasStrategy = true;
    std::vector<ItemType> dressed;
    engine::Event<RigPartTemplate> partRequested;
    engine::Event<> refreshRequested;

protected:
    // The return type is a reference, so there is no null to give back when no factory exists;
    // throwing is what remains.
    IPlayerRigStrategyFactory& StrategyFactory() override {
        throw std::logic_error("FakeRig makes no strategy");
    }
    // The strategy passed in is dropped, so hasStrategy alone goes on deciding what GetStrategy
    // returns.
    void Adopt(std::shared_ptr<IPlayerRigStrategy>) override {}
};

// The default look, always; equipping only records the skin.
class QuietSkins : public IPlayerSkinService {
public:
    void Initialize() override {}
    SkinTypeId GetEquippedSkin() override { return equipped; }
    // Does not raise skinEquipped; a test that needs listeners told raises the event after setting
    // the skin.
    void Equip(SkinTypeId skin) override { equipped = skin; }
    bool IsEquipped(SkinTypeId skin) override { return equipped == skin; }
    engine::Event<SkinTypeId>& OnSkinEquipped() override { return skinEquipped; }

    SkinTypeId equipped = SkinTypeId::Default;
    engine::Event<SkinTypeId> skinEquipped;
};

// Rig parts that never load; warming up does nothing.
class NoRigAssets : public IPlayerRigAssetProvider {
public:
    // The failure travels inside the returned task and is not thrown by the call itself, so a
    // caller meets it when it looks at the task's outcome.
    engine::Task<RigPartTemplate> Load(std::string) override { return Missing(); }
    engine::Task<RigPartTemplate> LoadDefault(ItemType) override { return Missing(); }
    // Succeeds although the loads fail, so start-up can get past the warm-up with this provider in
    // place.
    engine::Task<void> Initialize() override { return engine::CompletedTask(); }

private:
    static engine::Task<RigPartTemplate> Missing() {
        return engine::Task<RigPartTemplate>::FromException(
            std::make_exception_ptr(std::runtime_error("no rig parts in this test")));
    }
};

// Stats with set values, a power-up multiplier and the modifiers held; nothing runs.
class FakeStats : public IPlayerStats {
public:
    // True from construction on: a caller that checks this flag need not call Initialize first,
    // and the initialized event is not raised on its own.
    bool IsInitialized() const override { return true; }
    // Damage and speed share one PowerupBonus and one change event. Raising powerupChanged
    // therefore reaches subscribers of both, and a test cannot give the two different bonuses.
    const PowerupBonus& DamagePowerup() const override { return powerup; }
    const PowerupBonus& SpeedPowerup() const override { return powerup; }
    engine::Event<bool>& OnDamagePowerupChange() override { return powerupChanged; }
    engine::Event<bool>& OnSpeedPowerupChange() override { return powerupChanged; }
    engine::Event<>& OnStatsRefreshed() override { return refreshed; }
    engine::Event<>& OnStatsInitialized() override { return initialized; }
    // Uses find because operator[] is not available on a const map; an unset stat reads 0 and is
    // not added to the map that GetAllActiveBonuses returns.
    float GetStat(PlayerStatTypeId stat) const override {
        const auto found = stats.find(stat);
        return found != stats.end() ? found->second : 0.0F;
    }
    float GetTotalItemFind() const override { return GetStat(PlayerStatTypeId::ItemFind); }
    // Independent of the powerup field: changing the bonus leaves both multipliers at the values
    // set below, 1 by default.
    float GetDamagePowerupMultiplier() const override { return damageMultiplier; }
    float GetSpeedPowerupMultiplier() const override { return speedMultiplier; }
    void PickupPowerup(bool, bool) override {}
    std::map<PlayerStatTypeId, float> GetAllActiveBonuses() override { return stats; }
    void Initialize() override {}
    void AddStatModifier(StatModifier modifier) override { modifiers.push_back(modifier); }
    // Takes out the first equal modifier and no more, so adding the same one twice needs two
    // removals: {A, A} becomes {A}. Removing one that is not held does nothing.
    void RemoveStatModifier(StatModifier modifier) override {
        const auto found = std::find(modifiers.begin(), modifiers.end(), modifier);
        if (found != modifiers.end()) {
            modifiers.erase(found);
        }
    }
    void Tick() override {}

    std::map<PlayerStatTypeId, float> stats;
    std::vector<StatModifier> modifiers;
    float damageMultiplier = 1.0F;
    float speedMultiplier = 1.0F;
    PowerupBonus powerup;
    engine::Event<bool> powerupChanged;
    engine::Event<> refreshed;
    engine::Event<> initialized;
};

// Equip events raised by the test; the ids of the pieces put on, in order.
class FakeEquipmentService : public IPlayerEquipmentService {
public:
    // Leaves worn untouched, which makes that list a history of Equip calls and not the set of
    // pieces currently on. Neither call raises its event.
    void UnEquip(const Equipment&) override {}
    void Equip(const Equipment& equipment) override { worn.push_back(equipment.UniqueId()); }
    engine::Event<ItemType>& OnEquip() override { return equipped; }
    engine::Event<ItemType>& OnUnEquip() override { return unequipped; }
    Equipment* GetEquippedWeapon() override { return nullptr; }

    engine::Event<ItemType> equipped;
    engine::Event<ItemType> unequipped;
    std::vector<std::string> worn;
};

// The core over the fakes above; the rig, skins, provider and combat are never asked.
class FakePlayerCore : public IPlayerCoreFacade,
                       public QuietSkins,
                       public IPlayerProviderService,
                       public IPlayerCoreCombatService {
public:
    IPlayerStats& Stats() override { return stats; }
    IPlayerEquipmentService& Equipment() override { return equipment; }
    IPlayerRigService& Rig() override { return rig; }
    // Returns the core itself, since QuietSkins is a base class here; a skin equipped through this
    // reference is stored in the core's own equipped field.
    IPlayerSkinService& Skins() override { return *this; }
    IPlayerProviderService& PlayerProvider() override { return *this; }
    IPlayerCoreCombatService& CoreCombat() override { return *this; }
    PlayerBehaviour* GetPlayer() override { return player; }
    int GetEnemiesAroundPlayerCount() override { return 0; }
    // The exclusion list is ignored, as there is no enemy to pick from.
    IDamageable* GetRandomEnemyAroundPlayer(std::span<IDamageable* const>) override {
        return nullptr;
    }

    FakeStats stats;
    FakeEquipmentService equipment;
    FakeRig rig;
    PlayerBehaviour* player = nullptr;  // the scene's player, none unless set
};

// Totals the test sets; the calculators behind them are never asked.
class FakeCalculator : public IPlayerCalculatorFacade {
public:
    std::int32_t GetTotalAttack() override { return totalAttack; }
    std::int32_t GetTotalHealth() override { return totalHealth; }
    std::int32_t GetTotalCombatPower() override { return combatPower; }
    // The two shares stay 0 whatever the totals are, so they do not add up to combatPower.
    std::int32_t GetCombatPowerFromAttack() override { return 0; }
    std::int32_t GetCombatPowerFromHealth() override { return 0; }
    IPlayerCombatPowerCalculatorService& CombatPowerCalculator() override { throw Unasked(); }
    IPlayerHealthCalculatorService& HealthCalculator() override { throw Unasked(); }
    IPlayerAttackCalculatorService& AttackCalculator() override { throw Unasked(); }

    // The three totals are not linked: raising totalHealth leaves combatPower at 200 until the
    // test changes it too.
    std::int32_t totalAttack = 0;
    std::int32_t totalHealth = 100;
    std::int32_t combatPower = 200;

private:
    // Builds the exception and leaves the throw to the caller, so each accessor ends in a throw
    // and needs no return value.
    static std::logic_error Unasked() {
        return std::logic_error("FakeCalculator hands out no calculator");
    }
};

// The objectives the test marks done.
class FakeObjectives : public ICompletedObjectives {
public:
    // Matches the whole string; a guid that was not inserted counts as not completed.
    bool IsObjectiveCompleted(const std::string& guid) override { return completed.contains(guid); }
    std::set<std::string> completed;
};

}  // namespace game::core_test
