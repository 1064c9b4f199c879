/*
 * Checks that tapping a requirement row looks up a trade that gives its resource and shows that
 * trade's cost in an info dialog at the row's place. The tap goes from the row to the trade stub,
 * and from the trade found there to the dialog, which fills its three cost slots from the required
 * packs and hides those left over. Amounts come from a stub stock read by key. The mouse is the
 * engine's static input, so the fixture resets it on both sides of a test and steps the dialog's
 * frames by hand.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "economy/trading/ITradeService.h"
#include "economy/ui/ItemRequirementWidget.h"
#include "economy/ui/MissingItemTradeInfoDialog.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "persistence/records/Resource.h"
#include "support/FakeInventory.h"
#include "support/FakeSceneService.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

// Offers one trader trade per reward key; nothing else is asked of it.
class OfferedTrades : public ITradeService {
public:
    engine::Event<const TradeData&>& OnTradeStateChanged() override { return changed; }
    engine::Event<const TradeOffer&>& OnTradeClaimed() override { return claimed; }
    void StartTrade(TradeData&) override {}
    void ForceFinishTrade(TradeData&) override {}
    void SetTradeStartTime(TradeData&, const std::string&) override {}
    std::optional<std::vector<ResourcePack>> ClaimTrade(const TradeData&) override {
        return std::nullopt;
    }
    bool IsTradeCompleted(const TradeData&) override { return false; }
    bool IsTradeInProgress(const TradeData&) override { return false; }
    bool CanStartTrade(const TradeData&) override { return false; }
    // Records the key even when no trade is found, so a test can check what was asked. The answer
    // is a copy: changing a trade later has no effect until it is put into byReward again.
    std::optional<TradeData> TryGetTradeWithResourceReward(const std::string& key) override {
        asked.push_back(key);
        const auto found = byReward.find(key);
        return found != byReward.end() ? std::optional<TradeData>(found->second) : std::nullopt;
    }
    bool TryGetTradesWithResourceReward(const std::string&, std::vector<TradeData>&) override {
        return false;
    }
    std::vector<TradeData> GetTrades(TradeType) override { return {}; }
    bool CompletedTradesExist(TradeType) override { return false; }
    engine::Event<const TradeData&>& OnTradeStarted() override { return changed; }
    engine::Event<const TradeData&>& OnTradeCompleted() override { return changed; }

    std::map<std::string, TradeData> byReward;
    std::vector<std::string> asked;
    // Serves the state, started and completed events alike, so raising it would reach the
    // listeners of all three.
    engine::Event<const TradeData&> changed;
    engine::Event<const TradeOffer&> claimed;
};

class RequirementStock : public test_support::FakeInventory {
public:
    // A key asked for the first time gets an entry with a count of 0, so the result is never null
    // and a resource nobody stocked reads as 0. The entry stays in the map, so the same Resource
    // comes back on later calls.
    Resource* GetResource(const std::string& key) override {
        auto& held = stock[key];
        if (!held) {
            held = std::make_shared<Resource>(key, 0);
        }
        return held.get();
    }
    std::map<std::string, std::shared_ptr<Resource>> stock;
};

// A requirement row on the canvas and the registered info dialog with three cost slots.
class ItemRequirementWidgetTest : public testing::UiFixture {
protected:
    ItemRequirementWidgetTest() {
        // Input is static and would otherwise carry a pressed button over from another test.
        engine::Input::ResetForTests();
        // Pack can use just these keys: for another one its map lookup would quietly add an empty
        // config.
        for (const char* key : {"Wood", "Plastic", "Planks"}) {
            auto config = std::make_shared<ResourceConfig>();
            config->key = key;
            configs[key] = config;
        }
        widget = Plain<ItemRequirementWidget>("Requirement");
        widget->amountText = Plain<engine::Text>("Amount");
        widget->ConstructRequirement(scenes, inventory);
        widget->ConstructTrade(trades, ui);
        // The depth of 5 is deliberate: the dialog must take over x and y but end up at depth 0.
        widget->transform()->SetPosition({120.0F, 340.0F, 5.0F});

        dialog = &MakeDialog<MissingItemTradeInfoDialog>("TradeInfo", false, DialogType::Popup);
        for (int i = 0; i < 3; ++i) {
            // The rows are children of the dialog but have their own active state, which is what
            // Shown reads.
            auto* row = Plain<MissingItemInfoWidget>("Cost" + std::to_string(i),
                                                     dialog->GetComponent<engine::RectTransform>());
            row->amountText = Plain<engine::Text>("CostAmount");
            row->ConstructRequirement(scenes, inventory);
            dialog->resourceRequirements.emplace_back(row);
        }
    }
    ~ItemRequirementWidgetTest() override { engine::Input::ResetForTests(); }

    // Constructed by hand: the container here binds only the UI fakes.
    template <typename C>
    C* Plain(const std::string& name, engine::RectTransform* parent = nullptr) {
        return scene.AddRect(name, parent).gameObject()->AddComponent<C>();
    }

    ResourcePack Pack(const std::string& key, int amount) {
        ResourcePack pack;
        pack.resource = engine::AssetRef<ResourceBaseConfig>(key, configs[key]);
        pack.amount = amount;
        return pack;
    }
    // The button is set before the input moves to its next frame, and the dialog is processed last
    // so that it sees the new state. Process is called by hand with a step of one sixtieth of a
    // second.
    void Frame(bool pressed) {
        engine::Input::SetMouseButton(0, pressed);
        engine::Input::NextFrame();
        dialog->Process(1.0F / 60.0F);
    }
    bool Shown(int slot) const {
        return dialog->resourceRequirements[slot]->gameObject()->ActiveSelf();
    }

    std::map<std::string, std::shared_ptr<ResourceConfig>> configs;
    test_support::FakeSceneService scenes;
    RequirementStock inventory;
    OfferedTrades trades;
    ItemRequirementWidget* widget = nullptr;
    MissingItemTradeInfoDialog* dialog = nullptr;
};

TEST_F(ItemRequirementWidgetTest, ATapShowsTheCostOfTheTradeGivingItsResourceBesideIt) {
    TradeData planks;
    planks.tradeOffer.offerResource = Pack("Planks", 1).resource;
    // The empty second pack and the missing third one are separate cases: one is a gap inside the
    // cost, the other lies past its end, and both must hide their slot.
    planks.tradeOffer.requiredResourcePacks = {Pack("Wood", 10), std::nullopt};
    trades.byReward["Planks"] = planks;
    // With 4 held against 10 required, the first slot reads "4/10".
    inventory.GetResource("Wood")->SetCount(4);
    int clicks = 0;
    widget->OnClick.Subscribe([&] { ++clicks; });

    widget->Setup(Pack("Planks", 3));
    widget->ForceClick();

    EXPECT_EQ(clicks, 1) << "the button's own click runs as well";
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->transform()->Position(), engine::Vector3(120.0F, 340.0F, 0.0F));
    EXPECT_TRUE(Shown(0));
    EXPECT_EQ(dialog->resourceRequirements[0]->amountText->GetText(), "4/10");
    EXPECT_FALSE(Shown(1)) << "an empty pack of the cost";
    EXPECT_FALSE(Shown(2)) << "beyond the cost";

    // A later trade with a longer cost shows the slot it hid before.
    planks.tradeOffer.requiredResourcePacks = {Pack("Wood", 10), Pack("Plastic", 5)};
    // The stub holds its own copy, so the changed cost has to be stored again.
    trades.byReward["Planks"] = planks;
    // No new Setup is needed: the row asks for the trade at the tap, so it finds the changed cost.
    widget->ForceClick();
    EXPECT_TRUE(Shown(1));
    // Plastic was never stocked, so the stock creates it with 0 and the slot reads "0/5".
    EXPECT_EQ(dialog->resourceRequirements[1]->amountText->GetText(), "0/5");
}

TEST_F(ItemRequirementWidgetTest, AResourceNoTradeGivesOnlyClicks) {
    int clicks = 0;
    widget->OnClick.Subscribe([&] { ++clicks; });
    widget->Setup(Pack("Wood", 3));
    widget->ForceClick();
    // Exactly one lookup over both Setup and the tap, and for the row's own resource.
    EXPECT_EQ(trades.asked, std::vector<std::string>{"Wood"});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(ItemRequirementWidgetTest, TheNextPressAnywhereClosesTheInfo) {
    TradeData planks;
    // The offered resource is left unset, since the stub finds trades by the map's key alone.
    planks.tradeOffer.requiredResourcePacks = {Pack("Wood", 10)};
    trades.byReward["Planks"] = planks;
    widget->Setup(Pack("Planks", 1));
    widget->ForceClick();
    // A frame without a press comes first: it shows that the info doesn't close by itself and
    // makes the next frame a new press.
    Frame(false);
    ASSERT_TRUE(dialog->IsActive());
    Frame(true);
    EXPECT_FALSE(dialog->IsActive());
}

}  // namespace
}  // namespace game
