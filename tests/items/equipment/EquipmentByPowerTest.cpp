/*
 * Checks how the factory finds a piece for a target combat power by trying qualities and levels on
 * the player. The player carries a measuring component with a simple power formula, so the piece
 * that should win can be worked out by hand. That component also records what was measured, which
 * shows the qualities that were tried. A player has to be added before a search can succeed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "items/equipment/EquipmentFactory.h"
#include "player/behaviour/IPlayerEquipmentPlugin.h"
#include "player/behaviour/IPlayerPlugin.h"
#include "tests/player/behaviour/PlayerRig.h"

namespace game {
namespace {

const std::string kShotgun = "bd2c8852-b811-5969-968a-292f90104937";

// A piece's power is 1000 per quality step (Common 1000) plus 10 per level; every measured
// piece is written down.
class MeasuringEquipment : public engine::Component,
                           public IPlayerPlugin,
                           public IPlayerEquipmentPlugin {
public:
    void Init(PlayerBehaviour&) override {}
    float GetMovementSpeedMultiplier() const override { return 1.0F; }
    // Common at level 1 measures 1000 + 10 = 1010 and Fine at level 1 measures 2010. The list
    // keeps the order of the trials.
    int GetEquipmentCP(const Equipment& piece) const override {
        measured.push_back(piece.quality);
        return (static_cast<int>(piece.quality.quality) + 1) * 1000 + piece.Level() * 10;
    }
    std::vector<Equipment*> GatherAllEquippedItems() const override { return {}; }
    std::pair<int, int> GetEquipmentStats(const Equipment&) const override { return {0, 0}; }
    // Mutable because the measuring method is const by its interface and still has to record.
    mutable std::vector<QualityGrade> measured;
};

// The player as its template builds it, with the measuring equipment in place of its own.
class EquipmentByPowerFixture : public player_test::PlayerFixture {
protected:
    // The factory member is built on the service before this body runs, so the configuration is
    // loaded into a service the factory already refers to.
    EquipmentByPowerFixture() { configs.service.Load(); }
    MeasuringEquipment& AddPlayer() {
        MeasuringEquipment* equipment = nullptr;
        player_test::PlayerParts parts;
        // Leaves out the template's own equipment part, so the measuring component added below is
        // the one that answers.
        parts.equipment = false;
        // The callback captures locals by reference and must run inside MakePlayer, which is why
        // the pointer can be dereferenced right after it.
        parts.extra = [&](engine::GameObject& root) {
            equipment = root.AddComponent<MeasuringEquipment>();
        };
        MakePlayer("Player", parts);
        return *equipment;
    }
    std::optional<Equipment> ByPower(int target) {
        return factory.CreateEquipmentByTargetCP(kShotgun, target);
    }

    EquipmentFactory factory{configs.service};
};

TEST_F(EquipmentByPowerFixture, TheLowestQualityAndLevelStrictlyWithinTheWindowIsMade) {
    AddPlayer();
    struct Case {
        int target;
        std::optional<QualityGrade> quality;
        int level;
    };
    // The distance must be under 100. For 1150, level 5 measures 1050 and is exactly 100 away, so
    // level 6 with 1060 is the first to fit. For 2150, Fine at level 5 gives 2050 and fails the
    // same way, while level 6 gives 2060. For -50, even the weakest trial is 1060 away.
    const std::vector<Case> cases = {
        {1010, QualityGrade{ItemQuality::Common, Grade::GradeI}, 1},  // the first trial fits
        {1150, QualityGrade{ItemQuality::Common, Grade::GradeI}, 6},
        {910, std::nullopt, 0},  // exactly 100 below the first trial: outside
        {2150, QualityGrade{ItemQuality::Fine, Grade::GradeI}, 6},
        {-50, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        const std::optional<Equipment> piece = ByPower(c.target);
        ASSERT_EQ(piece.has_value(), c.quality.has_value()) << c.target;
        if (piece) {
            EXPECT_EQ(piece->quality, *c.quality) << c.target;
            EXPECT_EQ(piece->Level(), c.level) << c.target;
        }
    }
}

TEST_F(EquipmentByPowerFixture, AQualityWithoutLevelsIsSkippedWithoutTrials) {
    MeasuringEquipment& equipment = AddPlayer();
    // A maximum of 0 leaves Common no level to try. The target 2010 is exactly what Fine measures
    // at level 1.
    configs.service.RemoteGameConfig().upgradeBalance.commonUpgradeValues.maxLevel = 0;
    const std::optional<Equipment> piece = ByPower(2010);
    ASSERT_TRUE(piece.has_value());
    EXPECT_EQ(piece->quality, (QualityGrade{ItemQuality::Fine, Grade::GradeI}));
    ASSERT_FALSE(equipment.measured.empty());
    // The first measurement being Fine proves that no Common piece was measured before it.
    EXPECT_EQ(equipment.measured.front().quality, ItemQuality::Fine);
}

TEST_F(EquipmentByPowerFixture, NoPlayerOrAnUnknownKindMakesNothing) {
    // Must come before AddPlayer: the target 1010 would fit the first trial, so only the absent
    // player can explain the empty result.
    EXPECT_FALSE(ByPower(1010).has_value()) << "no player to measure with";
    AddPlayer();
    EXPECT_FALSE(factory.CreateEquipmentByTargetCP("no-such-kind", 1010).has_value());
}

}  // namespace
}  // namespace game
