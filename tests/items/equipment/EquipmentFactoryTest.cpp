/*
 * Covers how the factory turns a configuration id, quality, level and optional id into a linked
 * piece. The fixture loads the shipped configuration once per test, and the quality cases then
 * overwrite the Shotgun's exclusion list in place before asking for a piece. Requests for an
 * excluded quality are answered with a lower one, while an unknown id gives no piece and an error
 * in the log.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "items/equipment/EquipmentFactory.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

// The shipped Shotgun excludes R_Grade_Powerful and R_Grade_Epic.
const std::string kShotgun = "bd2c8852-b811-5969-968a-292f90104937";

// A factory over the shipped configuration, whose equipment gets excluded qualities per case.
class EquipmentFactoryFixture : public ::testing::Test {
protected:
    EquipmentFactoryFixture() { rig.service.Load(); }
    // The loaded asset was made as a plain object; each case edits it in place.
    EquipmentConfig& Shotgun() {
        return const_cast<EquipmentConfig&>(rig.service.Database()->FindEquipmentConfig(kShotgun));
    }
    // Returns the quality the factory settled on, which may differ from the one requested. The
    // result is dereferenced unchecked, which relies on the Shotgun being in the configuration.
    QualityGrade Made(QualityGrade requested) {
        return factory.CreateEquipment(kShotgun, requested, 1, std::nullopt)->quality;
    }

    // Declared before the factory, which takes the service from it on construction.
    config_test::ServiceRig rig;
    EquipmentFactory factory{rig.service};
};

// The step goes to the next lower quality in the enum's order, so Epic II becomes R_Grade_Powerful
// II. The grade is kept if the lower quality has it and is otherwise lowered, as Epic IV becomes
// R_Grade_Powerful III.
TEST_F(EquipmentFactoryFixture, AnExcludedQualityStepsDownOnceKeepingAGradeTheLowerOneHas) {
    struct Case {
        std::vector<QualityGrade> excluded;
        QualityGrade requested;
        QualityGrade made;
    };
    const std::vector<Case> cases = {
        {{{ItemQuality::Epic, Grade::GradeI}},
         {ItemQuality::Epic, Grade::GradeII},
         {ItemQuality::R_Grade_Powerful, Grade::GradeII}},
        // One step only, even onto an excluded quality.
        {{{ItemQuality::Epic, Grade::GradeI}, {ItemQuality::R_Grade_Powerful, Grade::GradeI}},
         {ItemQuality::Epic, Grade::GradeI},
         {ItemQuality::R_Grade_Powerful, Grade::GradeI}},
        // The entry's grade is not compared.
        {{{ItemQuality::Great, Grade::GradeIII}},
         {ItemQuality::Great, Grade::GradeI},
         {ItemQuality::Fine, Grade::GradeI}},
        // R_Grade_Powerful has grades I to III only.
        {{{ItemQuality::Epic, Grade::GradeI}},
         {ItemQuality::Epic, Grade::GradeIV},
         {ItemQuality::R_Grade_Powerful, Grade::GradeIII}},
        // Nothing lies below Common.
        {{{ItemQuality::Common, Grade::GradeI}},
         {ItemQuality::Common, Grade::GradeI},
         {ItemQuality::Common, Grade::GradeI}},
        {{}, {ItemQuality::Legendary, Grade::GradeI}, {ItemQuality::Legendary, Grade::GradeI}},
    };
    for (const Case& c : cases) {
        // The whole list is replaced, so neither the shipped exclusions nor those of the previous
        // case affect this one.
        Shotgun().excludeQualities = c.excluded;
        EXPECT_EQ(Made(c.requested), c.made)
            << static_cast<int>(c.requested.quality) << "/" << static_cast<int>(c.requested.grade);
    }
}

TEST_F(EquipmentFactoryFixture, APieceIsLinkedToItsConfigurationAndToken) {
    const auto piece =
        factory.CreateEquipment(kShotgun, {ItemQuality::Epic, Grade::GradeI}, 0, "kept-id");
    ASSERT_TRUE(piece.has_value());
    EXPECT_EQ(piece->ID, "kept-id");
    EXPECT_TRUE(piece->isNew);
    // The request for level 0 reads back as 1, the lowest level a piece shows.
    EXPECT_EQ(piece->Level(), 1);
    ASSERT_NE(piece->Config(), nullptr);
    EXPECT_EQ(piece->Config()->Id, kShotgun);
    ASSERT_NE(piece->Token, nullptr);
    EXPECT_EQ(piece->Token->key, "token_weapon_epic");
    // An empty quality means the default one, and without an id the factory makes its own, so two
    // equal requests still give distinct pieces.
    const auto a = factory.CreateEquipment(kShotgun, {}, 1, std::nullopt);
    const auto b = factory.CreateEquipment(kShotgun, {}, 1, std::nullopt);
    EXPECT_NE(a->ID, b->ID);
    EXPECT_EQ(a->Token, nullptr) << "Common pieces have no token";
}

TEST_F(EquipmentFactoryFixture, AnUnknownConfigurationMakesNothing) {
    // Has to exist before the call, so that the error logged during it is captured.
    engine::LogCapture log;
    EXPECT_FALSE(factory.CreateEquipment("no-such-id", {}, 1, std::nullopt).has_value());
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Equipment with configId not found: no-such-id"));
}

}  // namespace
}  // namespace game
