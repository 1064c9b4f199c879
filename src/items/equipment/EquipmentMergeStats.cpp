/*
 * Works out the header and the before and after values of one stat for an item about to be merged.
 * The merge rule gives the next quality grade, and the same formula is then evaluated at the
 * current and the next one.
 */
#include "items/equipment/EquipmentMergeStats.h"

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "persistence/records/ItemRecords.h"
#include "player/behaviour/EquipmentStatValues.h"

namespace game {
namespace {

// Without a rule the item's own quality is returned, so old and new values come out equal instead
// of the comparison failing.
QualityGrade NextGrade(const IItem& item, IConfigsService& configsService) {
    if (const MergeRulesConfig* rule = configsService.Database()->GetMergeRule(item.Quality())) {
        return rule->result;
    }
    engine::log::Error("EquipmentMergeStats: " + item.UniqueId() + " has no merge rule");
    return item.Quality();
}

}  // namespace

EquipmentMergeStats::EquipmentMergeStats(const IItem& item, EquipmentStats kind,
                                         IConfigsService& configsService,
                                         ILocalizationService& localizationService) {
    const UpgradeBalance& balance = configsService.RemoteGameConfig().upgradeBalance;
    const QualityGrade next = NextGrade(item, configsService);
    // Null for an item that is not equipment. Such an item can still show its maximum level, but
    // for another kind the header and values stay untouched.
    const auto* piece = dynamic_cast<const Equipment*>(&item);
    if (kind == EquipmentStats::Level) {
        header_ = localizationService.GetLocalizedString("MAX_LEVEL");
        oldValue_ = balance.GetUpgradeValues(item.Quality()).maxLevel;
        newValue_ = balance.GetUpgradeValues(next).maxLevel;
    } else if (piece != nullptr && piece->Config() != nullptr &&
               piece->Config()->IsCombatEquipment()) {
        header_ = localizationService.GetLocalizedString("ATK");
        // The piece itself is not upgraded; only the quality argument differs between the two
        // calls.
        oldValue_ = equipment_stats::Attack(balance, *piece, piece->Quality());
        newValue_ = equipment_stats::Attack(balance, *piece, next);
    } else if (piece != nullptr) {
        header_ = localizationService.GetLocalizedString("HP");
        oldValue_ = equipment_stats::Health(balance, *piece, piece->Quality());
        newValue_ = equipment_stats::Health(balance, *piece, next);
    }
}

}  // namespace game
