#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/records/ExpeditionConfigs.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"
#include "persistence/records/Resource.h"
#include "player/core/IPlayerCalculatorFacade.h"
#include "tests/support/FakeInventory.h"
#include "tests/support/NullZonesFacade.h"

namespace map_test {

// Checkpoints the test completes.
class Checkpoints : public game::ICheckpointService {
public:
    ~Checkpoints() override;
    engine::Event<const std::string&>& OnCheckpointCompleted() override { return completed_; }
    bool IsCheckpointCompleted(const std::string& id) override { return done.contains(id); }
    // Only records the id, and a repeated one leaves a single entry. The completion event is not
    // raised here; a test that needs it raises it through OnCheckpointCompleted.
    void CompleteCheckpoint(const std::string& id) override { done.insert(id); }

    std::set<std::string> done;

private:
    engine::Event<const std::string&> completed_;
};

// Holds the resources the test gives it, by key.
class HeldInventory : public test_support::FakeInventory {
public:
    ~HeldInventory() override;
    game::Resource& Hold(const std::string& key, int amount);
    game::Resource* GetResource(const std::string& key) override;
    bool HaveEnoughResourceAmount(const std::string& key, int required) override;

    // Ownership is shared, so a resource stays alive as long as the map or another holder of its
    // pointer keeps it.
    std::map<std::string, std::shared_ptr<game::Resource>> held;
};

// Zones the test configures; each zone's requirement applies to all its levels.
class ConfiguredZones : public test_support::NullZonesFacade {
public:
    ~ConfiguredZones() override;
    void Configure(Zone zone, std::vector<int> gasPerLevel, int requiredCombatPower = 0);
    game::IMapsService& MapsService() override { throw std::logic_error("not asked of the map"); }
    ZoneConfig GetZoneConfig(Zone zone) override;
    // The level is ignored. Indexing with operator[] adds a 0 for a zone that was never
    // configured, so such a zone requires no combat power.
    int GetRequiredCombatPower(Zone zone, int) override { return combatPower[zone]; }
    bool IsZoneReached(Zone zone) override { return reached.contains(zone); }
    std::optional<game::SpecificExpedition> GetExpeditionWithItem(const std::string& key) override;

    // A zone missing here yields a null config from GetZoneConfig.
    std::map<Zone, ZoneConfig> configs;
    std::map<Zone, int> combatPower;
    // Independent of Configure: a configured zone counts as not reached until the test inserts it
    // here.
    std::set<Zone> reached;
    std::map<std::string, game::SpecificExpedition> itemLevels;
};

// A combat power the test sets.
class SetCombatPower : public game::IPlayerCalculatorFacade,
                       public game::IPlayerCombatPowerCalculatorService {
public:
    ~SetCombatPower() override;
    std::int32_t GetTotalAttack() override { return 0; }
    std::int32_t GetTotalHealth() override { return 0; }
    std::int32_t GetTotalCombatPower() override { return power; }
    std::int32_t GetCombatPowerFromAttack() override { return 0; }
    std::int32_t GetCombatPowerFromHealth() override { return 0; }
    game::IPlayerCombatPowerCalculatorService& CombatPowerCalculator() override { return *this; }
    game::IPlayerHealthCalculatorService& HealthCalculator() override { throw Unasked(); }
    game::IPlayerAttackCalculatorService& AttackCalculator() override { throw Unasked(); }

    std::int32_t CalculateTotalCombatPower() override { return power; }
    std::int32_t CalculateCombatPowerFromAttack(std::int32_t) override { return 0; }
    std::int32_t CalculateCombatPowerFromHealth(std::int32_t) override { return 0; }
    // The bound is inclusive: with the default power of 100, a requirement of 100 passes and 101
    // does not.
    bool HaveEnoughCombatPower(std::int32_t required) override { return power >= required; }
    std::int32_t CalculateCustomCombatPower(std::int32_t, std::int32_t) override { return 0; }
    std::int32_t CalculateCombatPowerFromCustomHealth(std::int32_t) override { return 0; }
    std::int32_t CalculateCombatPowerFromCustomAttack(std::int32_t) override { return 0; }

    std::int32_t power = 100;

private:
    // Builds the exception and leaves the throw to the caller, which lets the reference-returning
    // overrides end without a return value.
    static std::logic_error Unasked() { return std::logic_error("not asked of the map"); }
};

// Records what the acquisition dialogs were asked.
class RecordingPaidProducts : public game::IPaidProductsFacade {
public:
    ~RecordingPaidProducts() override;
    void OpenGetMoreGasDialog(int required, const std::string& ad, const std::string& hard,
                              const std::string& source) override;
    // Gas mask requests are dropped without a trace, so a test cannot tell from this double
    // whether that dialog was opened.
    void OpenGetMoreGasMasksDialog(int, const std::string&, const std::string&,
                                   const std::string&) override {}
    void OpenLowCombatPowerDialog(int required) override { lowPowerCalls.push_back(required); }

    // One entry per request in call order, repeats included, so the size also shows how often the
    // dialog was asked for.
    std::vector<std::string> gasCalls;
    std::vector<int> lowPowerCalls;
};

}  // namespace map_test
