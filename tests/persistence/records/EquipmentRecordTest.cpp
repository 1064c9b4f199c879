/*
 * Fixes the rules of a single equipment piece: how its level is read, what makes two pieces equal
 * or alike, which bonuses its quality unlocks and how it is saved. Piece builds a piece linked to
 * the configuration from Boots, and the tests vary ID, quality and level from there. A piece read
 * from a document has no configuration link until SetConfig is called, and without one it reports
 * no bonuses.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/schema/Record.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/ResourceInfo.h"

namespace game {
namespace {

// Sets two bonuses on different quality steps, so the bonus test can tell a piece that reaches
// both from one that reaches neither.
std::shared_ptr<BodyEquipmentConfig> Boots() {
    auto config = std::make_shared<BodyEquipmentConfig>();
    config->Id = "boots";
    config->itemType = ItemType::Boots;
    config->greatQualityBonus = EquipmentBonus::MovementSpeedIncrease;
    config->powerfulQualityBonus = EquipmentBonus::HpIncrease;
    return config;
}

// Each call links a new configuration object, so pieces that compare as alike do not owe it to a
// shared pointer.
Equipment Piece(std::string id, QualityGrade quality = {}, int level = 0) {
    Equipment piece;
    piece.ID = std::move(id);
    piece.configId = "boots";
    piece.quality = quality;
    piece.upgradeLevel = level;
    piece.SetConfig(Boots());
    return piece;
}

TEST(EquipmentRecord, AStoredLevelBelowTwoReadsAsLevelOne) {
    for (const int stored : {-5, 0, 1}) {
        const Equipment piece = Piece("a", {}, stored);
        EXPECT_EQ(piece.Level(), 1) << stored;
        EXPECT_EQ(piece.UpgradeLevel(), 1) << stored;
    }
    EXPECT_EQ(Piece("a", {}, 2).Level(), 2);
}

// Since == looks at the ID alone, comparing two pieces with it says nothing about quality or
// level. SameMembers is the comparison that notices those.
TEST(EquipmentRecord, APieceIsEqualByItsIdAndCountsAlwaysOne) {
    const QualityGrade epic{ItemQuality::Epic, Grade::GradeII};
    EXPECT_TRUE(Piece("a", {}, 3) == Piece("a", epic, 40));
    EXPECT_FALSE(Piece("a") == Piece("b"));
    EXPECT_FALSE(Piece("a", {}, 3).SameMembers(Piece("a", epic, 40)));
    Equipment piece = Piece("a");
    EXPECT_EQ(piece.Count(), 1);
    // Written out instead of using EXPECT_THROW so that the message can be checked as well as the
    // type.
    try {
        piece.SetCount(2);
        FAIL() << "no throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot set count on equipment");
    }
}

// The IDs differ throughout, so SameStats does not consider them. Each failing comparison changes
// a single value, which shows that every one of them counts by itself.
TEST(EquipmentRecord, SameStatsComparesKindLevelAndBothQualityMembers) {
    const Equipment piece = Piece("a", {ItemQuality::Powerful, Grade::GradeII}, 5);
    EXPECT_TRUE(piece.SameStats(Piece("b", {ItemQuality::Powerful, Grade::GradeII}, 5)));
    EXPECT_FALSE(piece.SameStats(Piece("b", {ItemQuality::Powerful, Grade::GradeIII}, 5)));
    EXPECT_FALSE(piece.SameStats(Piece("b", {ItemQuality::Epic, Grade::GradeII}, 5)));
    EXPECT_FALSE(piece.SameStats(Piece("b", {ItemQuality::Powerful, Grade::GradeII}, 6)));
    Equipment other = Piece("b", {ItemQuality::Powerful, Grade::GradeII}, 5);
    // The linked configuration is still the boots one, so the difference is found through configId
    // and not through the link.
    other.configId = "gloves";
    EXPECT_FALSE(piece.SameStats(other));
    // Stored levels 0 and 1 are the same level.
    EXPECT_TRUE(Piece("a", {}, 0).SameStats(Piece("b", {}, 1)));
}

TEST(EquipmentRecord, BonusesFollowTheConfigurationAtTheOwnQuality) {
    // Bonuses add up along the quality ladder: this piece has the powerful bonus and also the
    // great one from below it. The default quality of piece "b" reaches neither.
    const Equipment powerful = Piece("a", {ItemQuality::R_Grade_Powerful, Grade::GradeIII});
    EXPECT_TRUE(powerful.HasBonus(EquipmentBonus::HpIncrease));
    EXPECT_TRUE(powerful.HasBonus(EquipmentBonus::MovementSpeedIncrease));
    EXPECT_FALSE(powerful.HasBonus(EquipmentBonus::AtkIncrease));
    EXPECT_FALSE(Piece("b").HasBonus(EquipmentBonus::MovementSpeedIncrease));
    Equipment unlinked = Piece("c", {ItemQuality::Epic, Grade::GradeI});
    unlinked.SetConfig(nullptr);
    EXPECT_TRUE(unlinked.BonusStates().empty()) << "a piece without configuration has no bonus";
}

// The saved forms, member by member as the save documents hold them; the links are never
// written.
TEST(EquipmentRecord, TheSavedFormsRoundTripTheirGoldenDocuments) {
    const std::string piece =
        R"({"ID":"a","configId":"boots","quality":{"quality":5,"grade":1},"isNew":true,"upgradeLevel":7})";
    Equipment equipment = Piece("a", {ItemQuality::Epic, Grade::GradeII}, 7);
    equipment.isNew = true;
    EXPECT_EQ(engine::ToJson(equipment), piece);
    Equipment read;
    ASSERT_TRUE(engine::FromJson(piece, read).Ok());
    // Compares the text because == would pass on the ID alone, even if quality or level had been
    // lost.
    EXPECT_EQ(engine::ToJson(read), piece);
    EXPECT_EQ(read.Config(), nullptr);

    const std::string info = R"({"Key":"Wood","Amount":12,"IsNew":false})";
    EXPECT_EQ(engine::ToJson(ResourceInfo("Wood", 12, false)), info);
    ResourceInfo readInfo;
    ASSERT_TRUE(engine::FromJson(info, readInfo).Ok());
    EXPECT_EQ(readInfo, ResourceInfo("Wood", 12, false));
}

// A damaged or newer save names a quality or grade the game does not know: the piece loads on
// the nearest end of the ladder, logged.
TEST(EquipmentRecord, ASavedQualityOutsideTheLadderIsClampedAndLogged) {
    // The quality member is a JSON fragment that the loop wraps into a whole piece, for example
    // {"ID":"x","quality":{"quality":42,"grade":1}}.
    struct Case {
        const char* quality;
        QualityGrade expected;
    };
    // Quality and grade are clamped separately: 42 drops to the top quality while grade 1 stays
    // GradeII, and grade 9 drops to GradeIV while quality 5 stays Epic.
    const std::vector<Case> cases = {
        {R"({"quality":42,"grade":1})", {ItemQuality::R_Grade_Legendary, Grade::GradeII}},
        {R"({"quality":-3,"grade":0})", {ItemQuality::Common, Grade::GradeI}},
        {R"({"quality":5,"grade":9})", {ItemQuality::Epic, Grade::GradeIV}},
    };
    for (const Case& c : cases) {
        // A new capture for each case keeps an earlier case's message from satisfying a later
        // check.
        engine::LogCapture log;
        Equipment read;
        // An out-of-range value is not a read failure, so one bad piece does not cost the player
        // the whole save.
        ASSERT_TRUE(
            engine::FromJson(std::string(R"({"ID":"x","quality":)") + c.quality + "}", read).Ok());
        EXPECT_EQ(read.quality, c.expected) << c.quality;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Equipment x")) << c.quality;
    }
}

}  // namespace
}  // namespace game
