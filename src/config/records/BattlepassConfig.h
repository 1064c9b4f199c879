#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/records/CrateType.h"
#include "config/records/SpriteAddress.h"
#include "engine/assets/NamedAsset.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/schema/References.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

class EquipmentConfig;
class ResourceBaseConfig;

// The battle pass's tiers; the save record stores them by name.
enum class BattlepassType : int {
    Free = 0,
    Premium = 1,
    Elite = 2,
};

template <>
struct EnumInfo<BattlepassType> {
    static constexpr std::array<std::pair<BattlepassType, std::string_view>, 3> entries{{
        {BattlepassType::Free, "Free"},
        {BattlepassType::Premium, "Premium"},
        {BattlepassType::Elite, "Elite"},
    }};
};

enum class BattlepassRewardKind : int {
    None = 0,
    Resource = 1,
    Equipment = 2,
    Scrap = 3,
    SpeedUpTicket = 4,
    Crate = 5,
};

template <>
struct EnumInfo<BattlepassRewardKind> {
    static constexpr std::array<std::pair<BattlepassRewardKind, std::string_view>, 6> entries{{
        {BattlepassRewardKind::None, "None"},
        {BattlepassRewardKind::Resource, "Resource"},
        {BattlepassRewardKind::Equipment, "Equipment"},
        {BattlepassRewardKind::Scrap, "Scrap"},
        {BattlepassRewardKind::SpeedUpTicket, "SpeedUpTicket"},
        {BattlepassRewardKind::Crate, "Crate"},
    }};
};

// One reward of a level; only the members of its kind are read.
struct BattlepassReward {
    BattlepassRewardKind kind = BattlepassRewardKind::None;
    SpriteAddress icon;
    int count = 1;
    // Per-reward rule: the alternative replaces the main reward up to this cached tool level.
    int toolLevel = 0;
    // Resource and speed-up ticket rewards.
    engine::AssetRef<ResourceBaseConfig> config;
    engine::AssetRef<EquipmentConfig> equipment;
    CrateType crateType = CrateType::Simple;

    static void Describe(engine::Schema<BattlepassReward>& s);
};

// One tier's reward of one level; its guid is what a claim records.
struct BattlepassRewardHolder {
    std::string guid;
    BattlepassType type = BattlepassType::Free;
    // Index of the level that unlocks it.
    int level = 0;
    BattlepassReward reward;
    // Given instead of the reward to players with a low cached tool level.
    std::optional<BattlepassReward> alternativeReward;

    static void Describe(engine::Schema<BattlepassRewardHolder>& s);
};

// The holders of one level, one per tier column.
struct BattlepassLevel {
    std::vector<BattlepassRewardHolder> rewards;

    static void Describe(engine::Schema<BattlepassLevel>& s);
};

struct BattlepassSeasonConfig {
    std::string seasonName;
    SpriteAddress art;
    SpriteAddress artBackground;
    SpriteAddress purchaseArt;
    std::string guid;
    int daysInSeason = 25;
    // Row i is level i + 1.
    std::vector<BattlepassLevel> levels;

    // Seasons are one season when guid and name agree.
    friend bool operator==(const BattlepassSeasonConfig& a, const BattlepassSeasonConfig& b) {
        return a.guid == b.guid && a.seasonName == b.seasonName;
    }

    static void Describe(engine::Schema<BattlepassSeasonConfig>& s);
};

// The timed seasons in order and the twelve seasons of a year.
class BattlepassConfig : public engine::NamedAsset {
public:
    std::vector<BattlepassSeasonConfig> seasons;
    std::vector<BattlepassSeasonConfig> yearSeasons;

    static void Describe(engine::Schema<BattlepassConfig>& s);
};

// Sizes and looks of the tier purchase sheet's preview cells.
class BattlepassPurchaseWidgetConfig : public engine::NamedAsset {
public:
    float bigRewardSize = 180.0F;
    float smallRewardSize = 120.0F;
    engine::Vector2 amountTextOffset;
    SpriteAddress bigRewardPremiumBackgroundSprite;
    SpriteAddress bigRewardEliteBackgroundSprite;
    SpriteAddress smallRewardPremiumBackgroundSprite;
    SpriteAddress smallRewardEliteBackgroundSprite;
    engine::Color premiumGlowColor = engine::Color(1.0F, 1.0F, 1.0F, 1.0F);
    engine::Color premiumRaysColor = engine::Color(1.0F, 1.0F, 1.0F, 1.0F);
    engine::Color eliteGlowColor = engine::Color(1.0F, 1.0F, 1.0F, 1.0F);
    engine::Color eliteRaysColor = engine::Color(1.0F, 1.0F, 1.0F, 1.0F);

    static void Describe(engine::Schema<BattlepassPurchaseWidgetConfig>& s);
};

}  // namespace game
