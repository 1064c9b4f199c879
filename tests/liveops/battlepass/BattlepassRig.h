/*
 * Supplies a battle pass service with everything it depends on, replaced by doubles that a test
 * can set and inspect. A test builds the rig, adjusts the clock, tool level or balance, calls
 * Start and then works with the service it returns. What the service does shows up in the saved
 * record, the inventory, the opened crates and the sent analytics, all of which the rig exposes.
 * Experience from challenges is simulated by raising the `claimed` event by hand.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/records/BattlepassConfig.h"
#include "foundation/contracts/platform/CrateOpenData.h"
#include "liveops/battlepass/BattlepassService.h"
#include "liveops/challenges/Challenge.h"
#include "liveops/challenges/IChallenges.h"
#include "persistence/records/BattlepassData.h"
#include "persistence/records/ShopRequests.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeShopManager.h"
#include "support/FakeTimeService.h"
#include "support/QuietAnalytics.h"
#include "support/RecordingRewards.h"
#include "support/StockInventory.h"
#include "support/ToolLevelStub.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::battlepass_test {

// Only the claim event: the battle pass listens to nothing else of the challenges.
class ClaimedChallenges final : public IChallenges {
public:
    void IncreaseTrigger(ChallengeTrigger, int) override {}
    bool AreChallengesAvailable() override { return available; }
    bool AreChallengesEnabled() override { return available; }
    // Returned by reference, so the empty list has to be a member that lives as long as this
    // object.
    const std::vector<Challenge>& CurrentChallenges() const override { return none_; }
    IChallengeRewardService& Rewards() override;
    engine::Event<const Challenge&, int>& OnChallengeClaimed() override { return claimed; }
    engine::Event<>& OnTriggerIncrease() override { return increased_; }
    engine::Event<>& OnChallengeReset() override { return reset_; }
    int GetTriggerCount(ChallengeTrigger, ChallengeType) override { return 0; }
    int GetAllClaimableChallenges() override { return 0; }
    int GetClaimableChallengesAndRewards(ChallengeType) override { return 0; }
    int GetAllClaimableRewards() override { return 0; }
    int GetClaimableRewards(ChallengeType) override { return 0; }
    std::shared_ptr<ChallengesSaveDataV2> GetSaveData() override { return nullptr; }
    ChallengeClaimResult ClaimChallenge(const Challenge&) override { return {}; }
    std::shared_ptr<ChallengesSaveDataV2> ResetDailyChallenges(bool, bool) override {
        return nullptr;
    }
    std::shared_ptr<ChallengesSaveDataV2> ResetWeeklyChallenges(bool, bool) override {
        return nullptr;
    }
    engine::TimeSpan GetTimeUntilReset(ChallengeType) override { return {}; }

    // Answers both availability questions, so a test switches challenges off in one place.
    bool available = true;
    engine::Event<const Challenge&, int> claimed;

private:
    std::vector<Challenge> none_;
    engine::Event<> increased_;
    engine::Event<> reset_;
};

class SetToolLevel final : public test_support::ToolLevelStub {
public:
    // Read when asked, so a test can raise the level between two seasons and see which value the
    // record takes.
    int GetToolLevel() override { return level; }
    bool IsMaxLevel() override { return false; }
    int level = 5;
};

// Crates open (or not) as the test says; each opening is kept.
class CrateShop final : public test_support::FakeShopManager {
public:
    IShopCrateManager& Crates() override { return crates; }
    // Nested and held by value, so the shop and its crate manager share one lifetime and Crates
    // can return a plain reference.
    struct Crates final : IShopCrateManager {
        void Initialize() override {}
        void HandleCratePurchasing(const CratePurchaseData* data) override {
            // A refusal records nothing and raises nothing. With `opens` false the claim ends in
            // Error and its holder stays unclaimed.
            if (data == nullptr || !opens) {
                return;
            }
            opened.push_back(data->crateType);
            // Announces the purchase with an empty item list before the call returns; the opening
            // is recorded first, so listeners already find it in `opened`.
            purchased.Raise(*data, {});
        }
        OpenedItems OpenCrate(CrateType, int, bool) override { return {}; }
        void CheckSaveData() override {}
        std::optional<std::vector<DropChance>> GetDropChances(CrateType) override { return {}; }
        engine::Event<const CratePurchaseData&, const OpenedItems&>& OnCratePurchased() override {
            return purchased;
        }
        bool opens = true;
        std::vector<CrateType> opened;
        engine::Event<const CratePurchaseData&, const OpenedItems&> purchased;
    } crates;
};

class CrateAnalytics final : public test_support::QuietAnalytics {
public:
    // Keeps the data in sending order, so a test can check both that a crate was reported and that
    // a refused one was not.
    void SendCrateOpen(const CrateOpenData& data) override { sent.push_back(data); }
    std::vector<CrateOpenData> sent;
};

// The battle pass over the shipped configuration (or a copy of the data), an in-memory save, a
// settable clock and a stock of every configured resource.
class BattlepassRig {
public:
    // Loads the configuration but makes no service; `service` stays empty until Start or a direct
    // emplace.
    explicit BattlepassRig(const std::filesystem::path& data = config_test::ShippedData());

    // Makes the service and runs its start-up.
    BattlepassService& Start();
    // Changes written through this pointer reach the running service, which is how tests set
    // experience or claimed guids directly. A null result is not handled here.
    std::shared_ptr<BattlepassData> Record() { return saves.LoadData<BattlepassData>(); }
    // Refers to the live remote configuration, so a change made after Start affects later calls,
    // as the tests of the skip price and the overflow target rely on.
    ChallengesBalance& Balance() { return configs.remote.config.challengesBalance; }
    RemoteGameConfig& Remote() { return configs.remote.config; }
    // Sets the clock to a fixed moment. It does not tick the service, so a season change also
    // needs LateTick.
    void At(int year, int month, int day, int hour = 0);
    int Amount(const std::string& key) { return inventory.Amount(key); }

    // Declared before `inventory`, which is built from configs.service; members are initialised in
    // this order.
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    test_support::FakeTimeService time;
    test_support::StockInventory inventory{configs.service};
    SetToolLevel tool;
    test_support::FakeLocalization localization;
    test_support::RecordingRewards rewards;
    CrateShop shop;
    CrateAnalytics analytics;
    ClaimedChallenges challenges;
    // Declared last and so destroyed first, while all the doubles passed to it still exist.
    std::optional<BattlepassService> service;
};

// A season of `days` with `levels` empty levels, named by its guid.
BattlepassSeasonConfig SeasonOf(const std::string& guid, int days = 25, int levels = 30);
// The key is given without the "Resource " prefix. An unknown key is allowed and yields a reward
// that the season check skips.
BattlepassReward ResourceReward(ConfigsService& configs, const std::string& key, int count);
// `level` counts from 0 and is stored as given, so tests can make holders outside their season.
BattlepassRewardHolder HolderOf(const std::string& guid, BattlepassType type, int level,
                                BattlepassReward reward);

}  // namespace game::battlepass_test
