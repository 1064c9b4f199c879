#include <gtest/gtest.h>

#include "config/records/AreaConfigs.h"
#include "engine/core/Log.h"
#include "engine/schema/Record.h"

namespace config_test {
namespace {

using game::DamageType;
using game::ExplosiveAreaConfig;

// An explosive area reads its own members after the area's; what a file leaves out keeps its
// default, and a damage type out of range falls back to explosive, logged with the asset.
TEST(AreaConfigsTest, AnExplosiveAreaReadsOverTheAreaDefaults) {
    struct Case {
        const char* json;
        float lifetime;
        float damageMultiplier;
        DamageType damageType;
        bool logged;
    };
    const Case cases[] = {
        {R"({"name":"Grenade"})", 2.0F, 1.0F, DamageType::Explosive, false},
        {R"({"name":"Grenade","lifetime":0.5,"damageMultiplier":3,"damageType":4})", 0.5F, 3.0F,
         DamageType::AcidExplosive, false},
        {R"({"name":"Grenade","damageType":42})", 2.0F, 1.0F, DamageType::Explosive, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        engine::LogCapture log;
        ExplosiveAreaConfig config;
        ASSERT_TRUE(engine::FromJson(c.json, config).Ok());
        EXPECT_FLOAT_EQ(config.vfxRation, 3.0F);
        EXPECT_FLOAT_EQ(config.lifetime, c.lifetime);
        EXPECT_FLOAT_EQ(config.damageMultiplier, c.damageMultiplier);
        EXPECT_FLOAT_EQ(config.resourceDamageMultiplier, 1.0F);
        EXPECT_EQ(config.damageType, c.damageType);
        EXPECT_EQ(log.Contains(engine::LogLevel::Error,
                               "Explosive area config \"Grenade\": damageType 42"),
                  c.logged);
    }
}

}  // namespace
}  // namespace config_test
