/*
 * Drives a resources header through stock changes and checks which counters it shows, in what
 * order and with what amounts. The fixture builds the header, its two currency counters and a pool
 * of inactive counters. Tests set up the stock or the ignore list before Init, then raise changes
 * and compare the header's own list with the pool's active children. Amounts and fades take time,
 * so the scene runs before those are read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "engine/scene/Transform.h"
#include "tests/ui/hud/HudFixture.h"
#include "ui/hud/ResourcesHeader.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;

// A header with coin and gem counters and a pool of three counters for recent resources.
class ResourcesHeaderTest : public HudFixture {
protected:
    ResourcesHeaderTest() {
        stock.amounts = {{"currency_coins", 250}, {"currency_gems", 12}};
        engine::GameObject& headerObject = Make("Header", [&](engine::GameObject& object) {
            header = object.AddComponent<ResourcesHeader>();
        });
        auto* headerRect = headerObject.GetComponent<engine::RectTransform>();
        header->softCurrencyWidget = &MakeCounter(headerRect);
        header->hardCurrencyWidget = &MakeCounter(headerRect);
        // The pool finds its elements when it wakes.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& poolRect = scene.AddRect("Pool", headerRect);
        // The counters start inactive, so ShownInOrder lists one only after it has been activated.
        for (int i = 0; i < 3; ++i) {
            MakeCounter(&poolRect).gameObject()->SetActive(false);
        }
        header->collectedCurrencyPool = poolRect.gameObject()->AddComponent<GameObjectPool>();
        // The dormant guard lives until the constructor ends, so injection is finished before the
        // pool wakes.
        container.Instantiator().InjectGameObject(*poolRect.gameObject());
    }

    // Reads the header's own list, which drops a counter as soon as it is replaced, while
    // ShownInOrder still sees that counter until its fade ends.
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const CollectedResourceInfoWidget* counter : header->ResourceInfoWidgets()) {
            keys.push_back(counter->Key());
        }
        return keys;
    }
    // The keys of the active pooled counters in their sibling order.
    std::vector<std::string> ShownInOrder() const {
        std::vector<std::string> keys;
        engine::Transform& pool = *header->collectedCurrencyPool->transform();
        for (int i = 0; i < pool.ChildCount(); ++i) {
            auto* counter =
                pool.GetChild(i)->gameObject()->GetComponent<CollectedResourceInfoWidget>();
            if (counter != nullptr && counter->gameObject()->ActiveSelf()) {
                keys.push_back(counter->Key());
            }
        }
        return keys;
    }

    ResourcesHeader* header = nullptr;
};

TEST_F(ResourcesHeaderTest, InitShowsTheCurrenciesAndAtMostTwoSavedResources) {
    // The coins have their own counter and are passed over. Wood and then Metal fill the two
    // places, the later one in front, and Plastic finds no place left.
    stock.collected = {"currency_coins", "Wood", "Metal", "Plastic"};
    header->Init();
    scene.Run(1.0F);
    EXPECT_EQ(Shown(*header->SoftCurrencyWidget()->valueText), "250");
    EXPECT_EQ(Shown(*header->HardCurrencyWidget()->valueText), "12");
    EXPECT_THAT(Keys(), ElementsAre("Metal", "Wood"));
}

TEST_F(ResourcesHeaderTest, AThirdGainEntersFirstAsTheOldestFadesOut) {
    header->Init();
    stock.Change("Wood", 5);
    stock.Change("Metal", 2);
    ASSERT_THAT(Keys(), ElementsAre("Metal", "Wood"));
    // The pointer is fetched while Wood is still listed, because the next gain takes it out of the
    // list.
    CollectedResourceInfoWidget* oldest = header->FindWidget("Wood");

    stock.Change("Plastic", 1);
    EXPECT_THAT(Keys(), ElementsAre("Plastic", "Metal"));
    EXPECT_TRUE(oldest->gameObject()->ActiveSelf()) << "it leaves over the prepend duration";
    scene.Run(0.3F, 0.01F);
    EXPECT_FALSE(oldest->gameObject()->ActiveSelf());
    EXPECT_THAT(ShownInOrder(), ElementsAre("Plastic", "Metal"));
}

TEST_F(ResourcesHeaderTest, ARepeatGainAddsNoCounterAndShowsTheNewAmount) {
    header->Init();
    stock.Change("Wood", 5);
    stock.Change("Metal", 2);
    // Wood is already listed, so its second gain must neither move it to the front nor take
    // another counter from the pool.
    stock.Change("Wood", 9);
    EXPECT_THAT(Keys(), ElementsAre("Metal", "Wood"));
    EXPECT_THAT(ShownInOrder(), ElementsAre("Metal", "Wood"));
    scene.Run(1.0F);
    EXPECT_EQ(Shown(*header->FindWidget("Wood")->valueText), "9");
}

TEST_F(ResourcesHeaderTest, KeysWithoutAPlainResourceConfigurationOrIgnoredChangeNothing) {
    header->ignoreResources = {"Metal"};
    header->Init();
    // Each key is tried both ways, through a stock change and by a direct ShowResource call, so
    // both paths must turn it away.
    for (const char* key : {"no_such_resource", "material_scrap_boots", "Metal"}) {
        stock.Change(key, 3);
        header->ShowResource(key);
    }
    EXPECT_TRUE(Keys().empty());
}

TEST_F(ResourcesHeaderTest, CurrencyGainsCountOnTheirOwnCounters) {
    header->Init();
    stock.Change("currency_coins", 300);
    scene.Run(1.0F);
    EXPECT_EQ(Shown(*header->SoftCurrencyWidget()->valueText), "300");
    EXPECT_TRUE(Keys().empty());
}

TEST_F(ResourcesHeaderTest, AfterASceneChangeStartsGainsNoLongerReachTheHeader) {
    header->Init();
    // A Wood gain adds a counter in the tests above, so an empty list here means the header
    // stopped listening when this event was raised.
    scenes.started.Raise();
    stock.Change("Wood", 5);
    EXPECT_TRUE(Keys().empty());
}

}  // namespace
}  // namespace game::testing
