#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/economy/converters/ConverterRig.h"

namespace game::converters_test {
namespace {

class ConverterFacadeTest : public ::testing::Test {
protected:
    DatabaseConfig& Database() {
        return const_cast<DatabaseConfig&>(*rig.configs.service.Database());
    }
    void AddConfig(std::shared_ptr<ConverterConfig> config) {
        std::string name = config->name;
        Database().converterConfigs.items.insert(
            Database().converterConfigs.items.begin() + 1,
            engine::AssetRef<ConverterConfig>(std::move(name), std::move(config)));
    }
    std::vector<std::string> Registered() {
        std::vector<std::string> names;
        for (IConverter* converter : rig.facade->Converters()) {
            names.push_back(converter->Config().Identifier());
        }
        return names;
    }

    ConverterRig rig;
};

TEST_F(ConverterFacadeTest, TheShippedConvertersRegisterInDatabaseOrder) {
    rig.Scene();
    EXPECT_EQ(Registered(),
              (std::vector<std::string>{"Wood", "Metal", "Electronic parts", "CrudeOil", "Gas"}));
    EXPECT_NE(rig.Find<ResourceConverter>("Electronic parts"), nullptr);
    EXPECT_TRUE(rig.Gas().ProduceConfig().isAutomatized);
    EXPECT_FALSE(rig.Oil().ProduceConfig().isAutomatized);
}

TEST_F(ConverterFacadeTest, ConfigurationsThatMakeNoConverterAreSkippedByName) {
    auto plain = std::make_shared<ConverterConfig>();
    plain->name = "Converter Plain";
    auto bare = std::make_shared<ResourceConverterConfig>();
    bare->name = "Converter Bare";
    auto second = std::make_shared<ProduceConverterConfig>();
    second->name = "Converter Oil Again";
    second->resourceToProduce = dynamic_cast<const ProduceConverterConfig&>(
                                    *rig.configs.service.Database()->GetConverterConfig("CrudeOil"))
                                    .resourceToProduce;
    AddConfig(plain);
    AddConfig(bare);
    Database().converterConfigs.items.push_back(
        engine::AssetRef<ConverterConfig>(second->name, second));
    Database().converterConfigs.items.push_back(engine::AssetRef<ConverterConfig>("missing"));

    rig.Scene();
    EXPECT_EQ(Registered(),
              (std::vector<std::string>{"Wood", "Metal", "Electronic parts", "CrudeOil", "Gas"}));
    EXPECT_TRUE(rig.log.Contains("Converter config with identifier Converter Plain not found"));
    EXPECT_TRUE(rig.log.Contains("Converter config Converter Bare names no resources"));
    EXPECT_TRUE(
        rig.log.Contains("Converter config Converter Oil Again skipped: Converter "
                         "CrudeOil already has the identifier CrudeOil"));
    EXPECT_TRUE(rig.log.Contains("Converter config with identifier null not found"));
}

TEST_F(ConverterFacadeTest, LookupsMatchKindAndConfiguration) {
    rig.Scene();
    const ConverterConfig& wood = *rig.configs.service.Database()->GetConverterConfig("Wood");
    EXPECT_EQ(rig.facade->GetConverter(wood), &rig.Wood());
    EXPECT_EQ(rig.facade->GetConverter<ResourceConverter>(&wood), &rig.Wood());
    EXPECT_EQ(rig.facade->GetConverter<ProduceConverter>(&wood), nullptr);
    EXPECT_TRUE(rig.log.Contains("Converter for Converter Wood not found"));
    EXPECT_EQ(rig.facade->GetConverter<ProduceConverter>(nullptr), nullptr);
    EXPECT_TRUE(rig.log.Contains("is null"));
}

TEST_F(ConverterFacadeTest, TheNotificationShowsWhileAManualMachineHasSomethingReady) {
    rig.Scene();
    EXPECT_FALSE(rig.facade->IsNotificationActive());
    rig.Advance(10 * 720);
    EXPECT_TRUE(rig.facade->IsNotificationActive());
    rig.Oil().Claim();
    EXPECT_FALSE(rig.facade->IsNotificationActive());
}

}  // namespace
}  // namespace game::converters_test
