#pragma once

#include <string>
#include <vector>

#include "config/records/BattlepassConfig.h"

namespace game {

class IBattlepassService;
class IConfigsService;
class ILocalizationService;

// What the progress widget and the HUD bar show: the count text and the bar's fill.
struct BattlepassProgressView {
    std::string count;
    float fill = 0.0F;
    // The next level's number; none at the top.
    std::string nextLevel;
};
BattlepassProgressView ProgressViewOf(IBattlepassService& pass);

// The overflow panel's state.
enum class BattlepassOverflowPanel { Disabled, Claimable, OutOfStock, Enabled };
struct BattlepassOverflowView {
    BattlepassOverflowPanel panel = BattlepassOverflowPanel::Disabled;
    int claimable = 0;
    int left = 0;
    int maxRewards = 0;
    // The text floated when a claim has nothing to pay; empty keeps the last one.
    std::string infoKey;
};
BattlepassOverflowView OverflowViewOf(IBattlepassService& pass);

// The title and description of a locked reward's tooltip.
struct BattlepassTooltip {
    std::string title;
    std::string description;
};
BattlepassTooltip LockedTooltipOf(const BattlepassReward& reward, ILocalizationService& texts,
                                  IConfigsService& configs);
// "GreatCrate" gives "GREAT", "R_PowerfulCrate" "R_POWERFUL".
std::string CrateKeyPart(CrateType type);

// One cell of a tier's purchase sheet: a resource by key, or a crate, with the merged total.
struct BattlepassPreviewCell {
    bool crate = false;
    CrateType crateType = CrateType::Simple;
    std::string resourceKey;
    // A crate's picture; resource cells show their resource's icon.
    SpriteAddress crateIcon;
    int total = 0;
};
// The tier's rewards in level order, each kind once with its amounts added; alternatives are
// listed too while the cached tool level is at most `requiredToolLevel`. Equipment shows
// nothing.
std::vector<BattlepassPreviewCell> PreviewCellsOf(const BattlepassSeasonConfig& season,
                                                  BattlepassType type, int cachedToolLevel,
                                                  int requiredToolLevel);
// The row of small cells a resource cell sits in: four to a row.
constexpr int kPreviewCellsPerRow = 4;

}  // namespace game
