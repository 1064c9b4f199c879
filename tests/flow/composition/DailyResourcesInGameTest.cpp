/*
 * Buys the daily resource offers in a full session and checks the grants, the purchase records and
 * the counts on the card, across reboots and a change of day. FirstRun sets the clock, stores the
 * player and reaches the hub; RunAt saves, restarts at another server time and reaches it again.
 * Purchases finish over several frames, so the tests poll through Step before they read results.
 * Cards and dialogs belong to the run they were taken in and must be fetched again after RunAt.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/pools/IUiPool.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "items/inventory/InventoryDialog.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ShopSaveData.h"
#include "shop/buttons/ResourceOfferShopButton.h"
#include "shop/offers/dialogs/combat/CombatPowerOfferDialog.h"
#include "shop/offers/dialogs/resources/DailyResourceOfferPackWidget.h"
#include "shop/offers/dialogs/resources/DailyResourceOfferRewardCell.h"
#include "shop/offers/dialogs/resources/DailyResources1xOfferDialog.h"
#include "shop/offers/dialogs/resources/DailyResources1xOfferPurchaseButton.h"
#include "shop/offers/dialogs/resources/DailyResources3xOfferDialog.h"
#include "shop/offers/dialogs/resources/ResourceOfferRewardCell.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/DurableLocalSave.h"
#include "tests/flow/composition/ServerBackedSession.h"

namespace game {
namespace {

constexpr const char* kTool = "9e53a97b-3cd2-58cd-a46d-9ea952e06e77";
constexpr const char* k1x = "com.dunmarrow.game.daily_resources_1x";
constexpr float kFrame = 1.0F / 60.0F;
// In seconds: 24 * 60 * 60. The sum below starts on a Monday, so whole weeks keep the weekday, one
// more day gives Tuesday and 10 * 3600 the hour.
constexpr std::int64_t kDay = 86'400;
// On the shipped reset grid (Monday 2000-01-03 00:00 UTC): a Tuesday, 10:00.
constexpr std::int64_t kTuesday = 946'857'600 + 1410 * 7 * kDay + kDay + 10 * 3600;

// Takes the hub's widget pool as any scene object does.
class PoolProbe : public engine::Component, public engine::IInjectable {
public:
    // The instantiator calls Construct with the pool it resolves, so pool is set once the
    // component has been injected.
    void InjectFrom(engine::IInstantiator& from) override {
        from.InjectMethod(*this, &PoolProbe::Construct);
    }
    void Construct(IUiPool& ui) { pool = &ui; }
    IUiPool* pool = nullptr;
};

// The daily resource offers in the shipped game: a camp player with the harvest tool at level
// 5 and 120 Wood, the local server's billing and clock, runs one after another from one save
// folder.
class DailyResourcesInGame : public session_test::ServerBackedSession {
protected:
    DailyResourcesInGame() : ServerBackedSession("daily-resources-in-game") {}

    // The clock is set before the boot and the save applied before the hub is reached, so the
    // session meets both from the start. A failed assertion here leaves this helper alone; the
    // calling test goes on.
    void FirstRun() {
        server.Clock().Set(kTuesday);
        Boot();
        InventorySaveData stock;
        // The weapon is both owned, at level 5, and current; the two fields are stored separately.
        stock.weapons.push_back(WeaponSaveData{std::string(kTool), 5});
        stock.currentWeaponId = kTool;
        stock.collectedResources.emplace_back("Wood", 120, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, stock)).Ok());
        RunToHub();
    }
    // The order matters: the save needs the live session, and the clock changes between the runs,
    // so the new session boots at serverTime. A listener set by ListenToGrants stays with the old
    // inventory.
    void RunAt(std::int64_t serverTime) {
        SavePass();
        Stop();
        server.Clock().Set(serverTime);
        Boot();
        RunToHub();
    }
    void SavePass() {
        ASSERT_TRUE(session_test::SaveLocallyUntilDurable(*session, Project<ISaveDataService>()));
    }
    // Waits at most 600 frames, 10 seconds of game time, and returns whether the condition was
    // met.
    bool Step(const std::function<bool()>& until) { return session->RunUntil(until, 600, kFrame); }
    IUIManager& Ui() { return *Project<UIManagerProvider>().UIManager; }
    int Held(const std::string& key) { return Project<IInventory>().GetResource(key)->Amount(); }

    // The card as the daily shop will show it: its template from the hub's pool.
    DailyResourceOfferPackWidget& Card() {
        // The probe is created through the project's instantiator because that is what injects the
        // hub's pool into it.
        auto& probe = Project<InstantiatorProvider>()
                          .Instantiator()
                          .InstantiateComponentOnNewGameObject<PoolProbe>(session->World());
        engine::GameObject* page = session->World().CreateGameObject("DailyShopPage");
        const engine::Task<DailyResourceOfferPackWidget*> taken =
            probe.pool->TakeWidget<DailyResourceOfferPackWidget>(
                std::string("DailyResourceOfferPackWidget"), *page->transform());
        // An expectation and not an assertion, since ASSERT macros return without a value and this
        // method must return a reference.
        EXPECT_TRUE(Step([&] { return taken.IsDone(); }));
        DailyResourceOfferPackWidget* card = taken.IsDone() ? taken.Result() : nullptr;
        if (card == nullptr) {
            // Without a card there is nothing to refer to; the exception ends the test as failed.
            throw std::logic_error("no daily card from the pool");
        }
        return *card;
    }
    static std::string Available(DailyResourceOfferPackWidget& card) {
        return card.availableText.Get()->GetText();
    }
    template <typename D>
    D& OpenedDialog() {
        D* dialog = nullptr;
        // The dialog is looked up again at each poll, as it may not exist when the wait begins.
        // One that exists but stays inactive is still returned, with the failure recorded.
        EXPECT_TRUE(Step([&] {
            dialog = Ui().GetDialog<D>();
            return dialog != nullptr && dialog->IsActive();
        }));
        if (dialog == nullptr) {
            throw std::logic_error("the offer's dialog did not open");
        }
        return *dialog;
    }
    // Null until the product has been bought, which lets a test wait on it; the pointer is fetched
    // anew at each use.
    const ShopPurchaseInfo* Record(const char* identifier) {
        return Project<ISaveDataService>().LoadData<ShopSaveData>()->FindPurchase(identifier);
    }
    // Keys and sources of resources added, in order.
    std::vector<std::string> added;
    void ListenToGrants() {
        grants_ = engine::ScopedSubscription(
            Project<IInventory>().OnResourceAddedWithSource(),
            [this](Resource& resource, int amount, std::string_view source) {
                // One entry reads like "Wood 300 shop_daily_deals": key, amount and source, parted
                // by spaces.
                added.push_back(resource.Key() + " " + std::to_string(amount) + " " +
                                std::string(source));
            });
    }

private:
    // Declared after added and so destroyed before it: the listener is gone before the list it
    // writes to.
    engine::ScopedSubscription grants_;
};

TEST_F(DailyResourcesInGame, TheCardsPackIsBoughtRecordedCountedAfterARebootAndRenewedNextDay) {
    FirstRun();
    ListenToGrants();
    DailyResourceOfferPackWidget& card = Card();
    EXPECT_EQ(Available(card), "3/3 available");
    card.ClickPerformed();

    auto& dialog = OpenedDialog<DailyResources1xOfferDialog>();
    ASSERT_TRUE(Step([&] { return !dialog.CreatedCells().empty(); }));
    DailyResourceOfferRewardCell* wood = nullptr;
    for (const auto& cell : dialog.CreatedCells()) {
        // A cell may have no pack yet, so the pack is tested before its key is read.
        if (cell.Get()->CachedPack() && cell.Get()->CachedPack()->Key() == "Wood") {
            wood = cell.Get();
        }
    }
    ASSERT_NE(wood, nullptr) << "Wood is gathered at tool level 5";
    // The click on the cell picks the reward; the purchase button then buys what is picked.
    wood->HandleClick();
    dialog.purchaseButton.Get()->ClickPerformed();
    ASSERT_TRUE(Step([&] { return Record(k1x) != nullptr; }));
    EXPECT_EQ(Record(k1x)->purchaseCount, 1);
    // The 120 Wood of the first save and the pack's 300.
    EXPECT_EQ(Held("Wood"), 420);
    EXPECT_EQ(added, std::vector<std::string>{"Wood 300 shop_daily_deals"});
    EXPECT_TRUE(Step([&] { return !dialog.IsActive(); })) << "a success closes the offer";
    EXPECT_EQ(Available(card), "2/3 available");

    // An hour later is still the same Tuesday, so the bought pack stays counted; the new card
    // comes from the second run's own pool.
    RunAt(kTuesday + 3600);
    EXPECT_EQ(Available(Card()), "2/3 available");
    EXPECT_EQ(Held("Wood"), 420);

    // Wednesday at 10:00, past the daily reset: the count is full again.
    RunAt(kTuesday + kDay);
    EXPECT_EQ(Available(Card()), "3/3 available");
}

TEST_F(DailyResourcesInGame, ThreePacksPickedAreGrantedInTheOrderPickedAndNotOfferedAgain) {
    FirstRun();
    ListenToGrants();
    const OfferTypeId threeX{11};
    ASSERT_TRUE(Project<IOfferFacade>().CanBeDisplayed(threeX)) << "Wood is below 500";
    Project<IOfferFacade>().ShowOffer(threeX);
    auto& dialog = OpenedDialog<DailyResources3xOfferDialog>();
    const auto& offered = dialog.CreatedCells();
    ASSERT_GE(offered.size(), 3U);
    std::vector<std::string> picked;
    // Picked as 2, 0, 1, so a grant in the order of display would not match.
    for (const std::size_t i : {std::size_t{2}, std::size_t{0}, std::size_t{1}}) {
        picked.push_back(offered[i].Get()->CachedPack()->Key());
        offered[i].Get()->HandleClick();
    }
    ASSERT_EQ(dialog.GetSelectedRewards().size(), 3U);
    EXPECT_EQ(dialog.selectedText.Get()->GetText(), "Selected: 3/3");
    dialog.purchaseButton.Get()->ClickPerformed();
    // The purchase is awaited before added is read, as the grants arrive while frames run.
    ASSERT_TRUE(Step(
        [&] { return Project<IStoreFacade>().IsPurchased(StoreProductTypeId::DailyResources3x); }));
    ASSERT_EQ(added.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        // The space is part of the comparison, so that "Wood " does not match an entry that begins
        // "WoodenPlank ".
        EXPECT_EQ(added[i].substr(0, picked[i].size() + 1), picked[i] + " ") << i;
        EXPECT_NE(added[i].find("shop_daily_resources_3x_offer"), std::string::npos) << added[i];
    }
    EXPECT_FALSE(Project<IOfferFacade>().CanBeDisplayed(threeX));
}

// The combat-power offer tells why it shows: over the open inventory, materials are short.
TEST_F(DailyResourcesInGame, TheCombatPowerOffersHeaderSaysWhatIsShort) {
    FirstRun();
    const OfferTypeId combatPower{4};
    // The open inventory is the state that makes the header speak of materials; without it the
    // same offer speaks of combat power.
    Ui().OpenDialog<InventoryDialog>();
    ASSERT_TRUE(Step([&] { return Ui().GetDialog<InventoryDialog>()->IsActive(); }));
    Project<IOfferFacade>().ShowOffer(combatPower);
    auto& offer = OpenedDialog<CombatPowerOfferDialog>();
    EXPECT_EQ(offer.headerText.Get()->GetText(), "Not enough materials?");
    EXPECT_EQ(offer.Configs().size(), 5U);
    offer.Close();
    Ui().CloseDialog<InventoryDialog>();
    // Both dialogs must be gone first. OpenedDialog accepts an offer that is still active, and
    // would then read the header of the first showing.
    ASSERT_TRUE(
        Step([&] { return !offer.IsActive() && !Ui().GetDialog<InventoryDialog>()->IsActive(); }));

    Project<IOfferFacade>().ShowOffer(combatPower);
    EXPECT_EQ(OpenedDialog<CombatPowerOfferDialog>().headerText.Get()->GetText(),
              "Not enough combat power?");
}

}  // namespace
}  // namespace game
