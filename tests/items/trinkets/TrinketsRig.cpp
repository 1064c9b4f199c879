/*
 * Builds the trinket test world in two stages and gives tests short access to it. Construction
 * loads configuration and then the inventory; Start brings up the trinkets and empties the
 * journal, and trinket lookups are for use after that.
 */
#include "tests/items/trinkets/TrinketsRig.h"

namespace trinkets_test {

JournalAnalytics::JournalAnalytics(std::vector<std::string>& journal) : journal_(journal) {}

JournalAnalytics::~JournalAnalytics() = default;

void JournalAnalytics::SendTrinketUpgraded(const TrinketUpgradeAnalyticsData& data) {
    trinkets.push_back(data);
    journal_.push_back("trinket upgraded");
}

void JournalAnalytics::SendCharmUpgraded(const CharmUpgradeAnalyticsData& data) {
    charms.push_back(data);
    journal_.push_back("charm upgraded");
}

QuietCurrencyEvents::~QuietCurrencyEvents() = default;

FirstTool::~FirstTool() = default;

TrinketsRig::TrinketsRig(const std::filesystem::path& data) : configs(data) {
    // Configuration comes first because the inventory is built over the same service.
    configs.service.Load();
    inventory.InitializeAsync().Forget();
}

TrinketsRig::~TrinketsRig() = default;

InventorySaveData& TrinketsRig::Record() {
    // The reference is to the held record and goes stale once another record replaces it.
    return *saves.LoadData<InventorySaveData>();
}

TrinketData& TrinketsRig::Trinket(TrinketType type) {
    return *dataProvider.GetTrinketDataByType(type);
}

void TrinketsRig::Give(const std::string& key, int amount) {
    inventory.GetResource(key)->Add(amount, "test");
}

int TrinketsRig::Held(const std::string& key) {
    return inventory.GetResource(key)->Amount();
}

void TrinketsRig::Start() {
    facade.InitializeAsync().Forget();
    // Cleared last, so entries from start-up do not mix with those a test expects.
    journal.clear();
}

}  // namespace trinkets_test
