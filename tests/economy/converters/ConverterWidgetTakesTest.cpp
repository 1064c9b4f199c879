/*
 * Checks which prefab address each converter leads to, for the courier's entries and for the
 * widgets in the world. The pool here notes the address and answers with no component, so the
 * tests read the choice from the recorded paths. A converter of an unknown kind is an error in the
 * log, while a configuration without a world widget passes silently.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "economy/converters/ConverterWidgetTakes.h"
#include "support/NullUiPool.h"
#include "tests/economy/converters/ConverterRig.h"

namespace game::converters_test {
namespace {

// Records the address each take asks the pool for.
class RecordingUiPool final : public test_support::NullUiPool {
public:
    engine::Task<engine::Component*> TakeByAddress(std::string path, const ComponentKind&,
                                                   engine::CancellationToken) override {
        paths.push_back(std::move(path));
        // The task is already finished when it is returned, so a take has nothing to wait for and
        // its path is in the list as soon as the call is back.
        return engine::Task<engine::Component*>::FromResult(nullptr);
    }
    std::vector<std::string> paths;
};

// A machine of a kind the courier has no entry for.
class OtherConverter final : public IConverter {
public:
    const ConverterConfig& Config() const override { return config; }
    bool InProgress() override { return false; }
    bool IsUnlocked() override { return true; }
    bool IsCompleted() override { return false; }
    void Process(float&) override {}
    ConverterConfig config;
};

class ConverterWidgetTakesTest : public ::testing::Test {
protected:
    ConverterWidgetTakesTest() { rig.Scene(); }
    // Runs one world-widget take on a fresh pool and returns what it asked for; an empty list
    // means the pool was never reached. Null is a valid argument.
    std::vector<std::string> Floating(const ConverterConfig* config) {
        RecordingUiPool pool;
        ConverterWidgetTakes::TakeConverterFloatingWidget(pool, config).Forget();
        return pool.paths;
    }
    const ConverterConfig* Shipped(const std::string& identifier) {
        return rig.configs.service.Database()->GetConverterConfig(identifier);
    }

    ConverterRig rig;
};

TEST_F(ConverterWidgetTakesTest, CourierEntriesFollowTheConverterKind) {
    RecordingUiPool pool;
    ConverterWidgetTakes::TakeConverterWidget(pool, rig.Wood()).Forget();
    ConverterWidgetTakes::TakeConverterWidget(pool, rig.Oil()).Forget();
    ConverterWidgetTakes::TakeConverterWidget(pool, rig.Gas()).Forget();
    // The kind of machine decides here, not its product: oil and gas share one entry.
    EXPECT_EQ(pool.paths, (std::vector<std::string>{"Prefabs/UI/Converters/ConverterItemWidget",
                                                    "Prefabs/UI/Converters/ProduceItemWidget",
                                                    "Prefabs/UI/Converters/ProduceItemWidget"}));

    OtherConverter other;
    // A second pool keeps the three earlier paths out of the check.
    RecordingUiPool none;
    ConverterWidgetTakes::TakeConverterWidget(none, other).Forget();
    EXPECT_TRUE(none.paths.empty());
    EXPECT_TRUE(rig.log.Contains(engine::LogLevel::Error,
                                 "Converter of type OtherConverter not supported"));
}

TEST_F(ConverterWidgetTakesTest, WorldWidgetsFollowTheConfigurationAndItsProduct) {
    EXPECT_EQ(Floating(Shipped("Metal")),
              std::vector<std::string>{"Prefabs/UI/Converters/ResourceConverterFloatingWidget"});
    EXPECT_EQ(Floating(Shipped("CrudeOil")),
              std::vector<std::string>{"Prefabs/UI/Converters/"
                                       "ProduceConverterFloatingWidget_Oil"});
    EXPECT_EQ(Floating(Shipped("Gas")),
              std::vector<std::string>{"Prefabs/UI/Converters/"
                                       "ProduceConverterFloatingWidget_Gas"});

    const int errorsBefore = rig.log.Count("");
    auto lowerCase = std::make_shared<ResourceConfig>();
    // The product's key is matched with its case: crudeoil differs from CrudeOil and finds no
    // widget, although the configuration is of the producing kind.
    lowerCase->key = "crudeoil";
    ProduceConverterConfig otherProduct;
    otherProduct.resourceToProduce = engine::AssetRef<ResourceConfig>("crudeoil", lowerCase);
    ConverterConfig plain;
    EXPECT_TRUE(Floating(&otherProduct).empty());
    EXPECT_TRUE(Floating(&plain).empty());
    EXPECT_TRUE(Floating(nullptr).empty());
    EXPECT_EQ(rig.log.Count(""), errorsBefore);
}

}  // namespace
}  // namespace game::converters_test
