/*
 * Checks reward cells, and the purchase summary panel that shows them, against loaded configs. The
 * base fixture loads the configs and builds a child container; cells are then assembled by hand
 * and injected from it, after which Setup fills them from a key and a count. The derived fixture
 * adds a panel with a cell pool and a close button, opens it with a pack, and advances the scene
 * in small steps to catch the cells and the button at set moments. Tweens and the time scale are
 * global state, so the fixture resets both after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/ExpeditionPackData.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/utils/NumberText.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/widgets/RewardPackTiles.h"

namespace game {
namespace {

ResourceHolder Holder(const std::string& key, int count) {
    ResourceHolder holder;
    holder.key = key;
    holder.count = count;
    return holder;
}

// Reward cells over the shipped database.
class RewardCells : public testing::UiFixture {
protected:
    // The configs are loaded and bound before Build, and Build comes before any injection, since
    // MakeCell injects from this container.
    RewardCells() : scope(container.CreateSubContainer()) {
        configs.service.Load();
        scope->Bind<IConfigsService>().FromInstance(configs.service);
        scope->Build();
        uiTexts.texts = {{"RESOURCE_CURRENCY_COINS", "Coins"}};
    }
    // A tween left running or a time scale left at 0 by the paused test would carry over into the
    // next test in the same process.
    ~RewardCells() override {
        engine::TweenManager::Current().KillAll();
        engine::Time::SetTimeScale(1.0F);
    }

    // Works for any cell type that has the icon, amount and frame fields. They are wired before
    // injection, and the dormant guard is held until the cell is complete.
    template <typename Cell>
    Cell& MakeCell(const std::string& name, engine::RectTransform* parent = nullptr) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name, parent);
        auto* cell = rect.gameObject()->AddComponent<Cell>();
        cell->iconImage = scene.AddRect("Icon", &rect).gameObject()->AddComponent<engine::Image>();
        cell->amountText =
            scene.AddRect("Amount", &rect).gameObject()->AddComponent<engine::Text>();
        cell->frameImage =
            scene.AddRect("Frame", &rect).gameObject()->AddComponent<engine::Image>();
        scope->Instantiator().InjectGameObject(*rect.gameObject());
        return *cell;
    }

    config_test::ServiceRig configs;
    std::unique_ptr<engine::DiContainer> scope;
};

TEST_F(RewardCells, APlainCellShowsTheSeparatedAmountAndNothingForZero) {
    auto& cell = MakeCell<ResourcePackReward>("Cell");
    cell.Setup(Holder("currency_coins", 12000));
    EXPECT_EQ(cell.amountText.Get()->GetText(), Extensions::ToSeparated(12000));
    EXPECT_EQ(cell.ShownIcon(), "Sprites/Resources/currency_coins");
    EXPECT_EQ(cell.amountText.Get()->alignment, engine::TextAlignment::BottomRight);

    // The cell is reused on purpose: the 12000 from the first Setup must be gone, and the
    // alignment must move from BottomRight to Bottom.
    cell.Setup(Holder("Ammo", 0));
    EXPECT_EQ(cell.amountText.Get()->GetText(), "");
    EXPECT_EQ(cell.amountText.Get()->alignment, engine::TextAlignment::Bottom);
}

TEST_F(RewardCells, AnUnknownKeyEmptiesAReusedCellAndIsLogged) {
    auto& cell = MakeCell<ResourcePackReward>("Cell");
    cell.Setup(Holder("currency_coins", 5));
    engine::LogCapture log;
    // The cell still holds coins here, so the empty item and icon below prove that the failed
    // lookup cleared them. The amount does not depend on the lookup and still reads "3".
    cell.Setup(Holder("no_such_resource", 3));

    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no_such_resource"));
    EXPECT_EQ(cell.Item(), nullptr);
    EXPECT_EQ(cell.ShownIcon(), "");
    EXPECT_FALSE(cell.iconImage.Get()->gameObject()->ActiveSelf());
    EXPECT_EQ(cell.amountText.Get()->GetText(), "3");
}

TEST_F(RewardCells, APurchaseSummaryCellReadsPlusTheCompactAmountAndTheColouredName) {
    auto& cell = MakeCell<ResourcePackPurchasedReward>("Cell");
    cell.Setup(Holder("currency_coins", 12000));
    // The number is formatted with the shared helper, so this pins the plus sign, the markup and
    // the translated name, not the digits.
    EXPECT_EQ(cell.amountText.Get()->GetText(),
              "+" + Extensions::ToPrettyNumber(12000, 10000) +
                  " <color=yellow><size=120%>Coins</size></color>");
}

class PurchasedWidget : public RewardCells {
protected:
    PurchasedWidget() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("OfferPurchased");
        widget = rect.gameObject()->AddComponent<OfferPurchasedWidget>();
        close = scene.AddImageRect("Close", {0, 0}, {100, 100}, &rect)
                    .gameObject()
                    ->AddComponent<Button>();
        widget->closeButton = close;
        engine::RectTransform& poolRect = scene.AddRect("Rewards", &rect);
        pool = poolRect.gameObject()->AddComponent<GameObjectPool>();
        widget->rewardPool = pool;
        scope->Instantiator().InjectGameObject(*rect.gameObject());
        // Two cells are made under the pool's object, one for each entry the merged pack below
        // will show. MakeCell injects them itself, as the panel was injected before they existed.
        MakeCell<ResourcePackPurchasedReward>("Reward", &poolRect);
        MakeCell<ResourcePackPurchasedReward>("Reward", &poolRect);
        // The panel starts closed, so a test that finds it active knows that Open did it.
        rect.gameObject()->SetActive(false);
    }
    std::vector<ResourcePackPurchasedReward*> ShownCells() const {
        return pool->gameObject()->GetComponentsInChildren<ResourcePackPurchasedReward>();
    }

    OfferPurchasedWidget* widget = nullptr;
    Button* close = nullptr;
    GameObjectPool* pool = nullptr;
};

TEST_F(PurchasedWidget, MaterialsShowAsOneCellAndTheCellsAppearOneAfterTheOther) {
    ExpeditionPackData pack;
    // Four holders give two cells: the three materials share the first and the coins take the
    // second. The shared cell shows 30, which is neither the sum of 60 nor the last amount of 10.
    pack.items = {Holder("material_scrap_boots", 30), Holder("currency_coins", 500),
                  Holder("material_scrap_weapon", 20), Holder("material_scrap_gloves", 10)};
    widget->Open(pack);

    const std::vector<ResourcePackPurchasedReward*> cells = ShownCells();
    ASSERT_EQ(cells.size(), 2U);
    EXPECT_EQ(cells[0]->Amount(), 30);
    EXPECT_NE(cells[0]->amountText.Get()->GetText().find(">Materials<"), std::string::npos);
    EXPECT_NE(cells[1]->amountText.Get()->GetText().find(">Coins<"), std::string::npos);
    // No frame has run since Open, so a cell must already be at scale 0 or it would flash at full
    // size before its pop.
    EXPECT_FLOAT_EQ(cells[0]->transform()->LocalScale().x, 0.0F);

    // The first pops from 0 s, the second 0.08 s later.
    scene.Run(0.05F);
    EXPECT_GT(cells[0]->transform()->LocalScale().x, 0.0F);
    EXPECT_FLOAT_EQ(cells[1]->transform()->LocalScale().x, 0.0F);
    // Now at 0.11 s, past the second cell's start at 0.08 s.
    scene.Run(0.06F);
    EXPECT_GT(cells[1]->transform()->LocalScale().x, 0.0F);
    // Now at 0.61 s, when both the pop and the text's slide to its resting place must have ended.
    scene.Run(0.5F);
    EXPECT_NEAR(cells[1]->transform()->LocalScale().x, 1.0F, 1e-4F);
    auto* text = dynamic_cast<engine::RectTransform*>(cells[1]->amountText.Get()->transform());
    EXPECT_NEAR(text->AnchoredPosition().x, ResourcePackPurchasedReward::INITIIAL_POSITION, 1e-3F);
}

TEST_F(PurchasedWidget, TheCloseButtonShowsAfterASecondOfRealTimeEvenWhenTheGameIsPaused) {
    // With scaled time at a standstill, a delay counted in game time would never run out and the
    // button would stay hidden.
    engine::Time::SetTimeScale(0.0F);
    ExpeditionPackData pack;
    pack.items = {Holder("currency_coins", 500)};
    widget->Open(pack);
    EXPECT_TRUE(widget->gameObject()->ActiveSelf());
    EXPECT_FALSE(close->gameObject()->ActiveSelf());

    scene.Run(0.9F);
    EXPECT_FALSE(close->gameObject()->ActiveSelf());
    // The total is now 1.1 s; at 0.9 s the button was still hidden, so the delay is bracketed from
    // both sides.
    scene.Run(0.2F);
    ASSERT_TRUE(close->gameObject()->ActiveSelf());

    close->OnClick.Raise();
    EXPECT_FALSE(widget->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game
