/*
 * Tests the equipment rules that need no scene or service: ordering, bonus totals, possible grades
 * and the creation of new pieces. The inputs are small objects built on the spot, with a default
 * balance or an empty configuration where one is needed. Creation is checked last, including its
 * ids, which depend on the engine's random state and can therefore be repeated with a seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "config/records/CombatWeaponConfig.h"
#include "engine/random/Random.h"
#include "items/equipment/EquipmentBonuses.h"
#include "items/equipment/EquipmentCreation.h"
#include "items/equipment/ItemComparers.h"
#include "persistence/records/Resource.h"

namespace game {
namespace {

// Sets only what the comparers and bonus rules read. The piece has no configuration, so a test
// that needs bonuses has to attach one.
Equipment Piece(QualityGrade quality, int level) {
    Equipment piece;
    piece.quality = quality;
    piece.upgradeLevel = level;
    return piece;
}

TEST(EquipmentModel, QualityGradesOrderEveryGradeOfAQualityBelowTheNextQuality) {
    const QualityGradeComparer less;
    const QualityGrade powerfulIII{ItemQuality::Powerful, Grade::GradeIII};
    const QualityGrade rPowerfulI{ItemQuality::R_Grade_Powerful, Grade::GradeI};
    const QualityGrade epicI{ItemQuality::Epic, Grade::GradeI};
    EXPECT_TRUE(less(powerfulIII, rPowerfulI));
    EXPECT_TRUE(less(rPowerfulI, epicI));
    EXPECT_FALSE(less(epicI, rPowerfulI));
    // An element must not be less than itself, which std::sort requires of its comparer.
    EXPECT_FALSE(less(epicI, epicI));
    for (const Grade grade : {Grade::GradeI, Grade::GradeII, Grade::GradeIII, Grade::GradeIV}) {
        // Comparing with a bare quality ignores the grade, yet still tells Epic from R_Grade_Epic.
        EXPECT_TRUE((QualityGrade{ItemQuality::Epic, grade} == ItemQuality::Epic));
        EXPECT_FALSE((QualityGrade{ItemQuality::Epic, grade} == ItemQuality::R_Grade_Epic));
    }
    EXPECT_TRUE(rPowerfulI.IsRGrade());
    EXPECT_FALSE(epicI.IsRGrade());
    EXPECT_TRUE(QualityGrade::Default().IsDefault());
}

// Resources read as Common/I at level 0: after every better piece, before every Common/I piece.
TEST(EquipmentModel, TheMergeOrderPutsResourcesBetweenBetterPiecesAndCommonOnes) {
    const Equipment epic = Piece({ItemQuality::Epic, Grade::GradeI}, 3);
    const Equipment fine = Piece({ItemQuality::Fine, Grade::GradeI}, 1);
    const Equipment commonII = Piece({ItemQuality::Common, Grade::GradeII}, 9);
    const Equipment commonLow = Piece({ItemQuality::Common, Grade::GradeI}, 1);
    const Equipment commonHigh = Piece({ItemQuality::Common, Grade::GradeI}, 8);
    const Resource wood("Wood", 40);
    // No entry starts in its final place, so an order left unchanged cannot pass. The comparison
    // is by address, which tells the three Common pieces apart.
    std::vector<const IItem*> items = {&commonHigh, &wood, &fine, &commonLow, &epic, &commonII};
    std::sort(items.begin(), items.end(), MergeComparer{});
    EXPECT_EQ(items,
              (std::vector<const IItem*>{&epic, &fine, &commonII, &wood, &commonLow, &commonHigh}));
}

TEST(EquipmentModel, TotalBonusesSumTheTiersOfOneKindAtTheirTierValues) {
    UpgradeBalance balance;
    auto config = std::make_shared<BodyEquipmentConfig>();
    // Attack sits on the Great and Epic tiers and health on the Powerful one between them, so a
    // total that ignored the kind of bonus would be wrong from Powerful upwards.
    config->greatQualityBonus = EquipmentBonus::AtkIncrease;
    config->epicQualityBonus = EquipmentBonus::AtkIncrease;
    config->powerfulQualityBonus = EquipmentBonus::HpIncrease;
    // Expected values are read from the balance itself, so the cases hold for whatever numbers it
    // has by default.
    const int great = balance.greatUpgradeValues.atkPercentIncrease;
    const int epic = balance.epicUpgradeValues.atkPercentIncrease;
    struct Case {
        QualityGrade quality;
        int atk;
    };
    // Fine lies below the first tier and gets 0. R_Grade_Powerful reaches Great and Powerful, but
    // only Great adds attack. R_Grade_Epic also reaches Epic, so the two values are summed.
    for (const Case& c :
         std::vector<Case>{{{ItemQuality::Fine, Grade::GradeI}, 0},
                           {{ItemQuality::Great, Grade::GradeII}, great},
                           {{ItemQuality::R_Grade_Powerful, Grade::GradeIII}, great},
                           {{ItemQuality::R_Grade_Epic, Grade::GradeIV}, great + epic}}) {
        Equipment piece = Piece(c.quality, 1);
        piece.SetConfig(config);
        EXPECT_EQ(GetTotalBonus(balance, EquipmentBonus::AtkIncrease, piece), c.atk);
        // The second overload takes the configuration and quality without a piece and must agree
        // with the first.
        EXPECT_EQ(GetTotalBonus(balance, EquipmentBonus::AtkIncrease, *config, c.quality), c.atk);
    }
    EXPECT_EQ(GetTotalBonus(balance, EquipmentBonus::AtkIncrease,
                            Piece({ItemQuality::Epic, Grade::GradeI}, 1)),
              0)
        << "a piece without configuration has no bonus";
}

TEST(EquipmentModel, PossibleGradesComeFromTheQualityConfiguration) {
    QualityConfig config;
    config.possibleGrades = {{ItemQuality::Epic, {Grade::GradeI, Grade::GradeII}}};
    EXPECT_EQ(GetPossibleGrades(config, ItemQuality::Epic),
              (std::vector<Grade>{Grade::GradeI, Grade::GradeII}));
    EXPECT_EQ(GetPossibleGrades(config, ItemQuality::Great), (std::vector<Grade>{Grade::GradeI}));
}

TEST(EquipmentModel, ANewPieceIsLinkedMarkedNewAndGetsAFreshLowerCaseGuid) {
    auto config = std::make_shared<CombatWeaponConfig>();
    auto token = std::make_shared<TokenResourceConfig>();
    // The id is left empty, which is what asks for a generated one.
    const EquipmentCreation request{"pistol", {ItemQuality::Great, Grade::GradeI}, 4, {}};
    const Equipment piece = CreateEquipment(request, config, token);
    EXPECT_TRUE(piece.isNew);
    EXPECT_EQ(piece.configId, "pistol");
    EXPECT_EQ(piece.upgradeLevel, 4);
    EXPECT_EQ(piece.Config(), config.get());
    EXPECT_EQ(piece.Token, token);
    ASSERT_TRUE(piece.ID.has_value());
    // The match covers the whole string, so upper-case digits, braces or extra characters would
    // fail.
    EXPECT_TRUE(std::regex_match(
        *piece.ID, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}")))
        << *piece.ID;
    // A set drops repeated ids, so a size of 100 after 100 insertions means that none occurred
    // twice.
    std::set<std::string> ids;
    for (int i = 0; i < 100; ++i) {
        ids.insert(*CreateEquipment(request, config, token).ID);
    }
    EXPECT_EQ(ids.size(), 100u);

    EquipmentCreation kept = request;
    // A given id is taken over unchanged, even though it does not have the shape of a generated
    // one.
    kept.id = "keep-me";
    EXPECT_EQ(CreateEquipment(kept, config, token).ID, "keep-me");
}

TEST(EquipmentModel, SeededRunsMakeTheSameIds) {
    std::string first;
    {
        // The inner block ends this scope before the second one begins, so both ids are drawn from
        // a state freshly seeded with 42.
        engine::RandomStateScope seeded(42);
        first = NewEquipmentId();
    }
    engine::RandomStateScope seeded(42);
    EXPECT_EQ(NewEquipmentId(), first);
}

}  // namespace
}  // namespace game
