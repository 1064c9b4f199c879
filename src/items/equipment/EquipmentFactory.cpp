/*
 * Creates pieces from configuration ids and searches for one whose combat power lies near a
 * target. CreateEquipment resolves the configuration, adjusts an excluded quality, finds the token
 * and leaves assembly to the free function of the same name. The search calls it for each trial
 * and measures the result through the player's equipment plugin, so it needs a live player.
 */
#include "items/equipment/EquipmentFactory.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "config/records/QualityNames.h"
#include "engine/core/Log.h"
#include "foundation/utils/EnumInfo.h"
#include "items/equipment/EquipmentBonuses.h"
#include "items/equipment/EquipmentCreation.h"
#include "items/equipment/EquipmentLinks.h"
#include "player/behaviour/IPlayerEquipmentPlugin.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game {

namespace {

// Subtracting 1 relies on the quality enumerators being consecutive. Quality 4 at the third grade,
// where quality 3 tops out at the second, becomes quality 3 at the second grade. Without a ladder
// the result is held to GradeI.
QualityGrade StepDown(const QualityGrade& requested, const QualityConfig* ladder) {
    if (requested.quality == ItemQuality::Common) {
        return requested;
    }
    QualityGrade stepped{static_cast<ItemQuality>(static_cast<int>(requested.quality) - 1),
                         requested.grade};
    const std::vector<Grade> grades = ladder != nullptr
                                          ? GetPossibleGrades(*ladder, stepped.quality)
                                          : std::vector<Grade>{Grade::GradeI};
    const Grade highest = *std::max_element(grades.begin(), grades.end());
    stepped.grade = std::min(stepped.grade, highest);
    return stepped;
}

}  // namespace

std::optional<Equipment> EquipmentFactory::CreateEquipment(const std::string& configId,
                                                           const QualityGrade& quality,
                                                           int upgradeLevel,
                                                           const std::optional<std::string>& id) {
    const ConfigPtr<DatabaseConfig> database = configsService_.Database();
    std::shared_ptr<const EquipmentConfig> config =
        database ? FindSharedEquipmentConfig(*database, configId) : nullptr;
    if (!config) {
        engine::log::Error("Equipment with configId not found: " + configId);
        return std::nullopt;
    }
    QualityGrade made = quality;
    for (const QualityGrade& excluded : config->excludeQualities) {
        if (excluded.quality == quality.quality) {
            // Steps from the requested quality, not from made, so a quality listed twice still
            // drops only one step.
            made = StepDown(quality, database->qualityConfig.Get());
        }
    }
    // Looked up by the adjusted quality, so the token matches the piece actually made. A null
    // token does not stop creation.
    std::shared_ptr<const TokenResourceConfig> token =
        FindSharedTokenConfig(*database, config->GetType(), made.quality);
    // The game:: prefix picks the free function; unqualified, the name would find this class's
    // member.
    return game::CreateEquipment(EquipmentCreation{configId, made, upgradeLevel, id},
                                 std::move(config), std::move(token));
}

// Trial pieces that miss the window are dropped; none reaches the inventory. The maximum level
// is the unstepped quality's even where exclusions make the trials one step lower.
std::optional<Equipment> EquipmentFactory::CreateEquipmentByTargetCP(
    const std::string& itemConfigId, int targetCP) {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    const IPlayerEquipmentPlugin* equipment =
        player != nullptr ? player->GetPlugin<IPlayerEquipmentPlugin>() : nullptr;
    if (equipment == nullptr) {
        engine::log::Warning("CreateEquipmentByTargetCP: no player equipment to measure with");
        return std::nullopt;
    }
    const UpgradeBalance& balance = configsService_.RemoteGameConfig().upgradeBalance;
    const auto within = [targetCP](int power) {
        // The bound is strict: a target of 1000 accepts 901 to 1099. Widening to 64 bits before
        // subtracting keeps extreme values from overflowing an int.
        return std::llabs(static_cast<std::int64_t>(power) - targetCP) < 100;
    };
    // Takes the first hit in enumeration order, lowest level first, even if a later trial would
    // come closer to the target.
    for (const ItemQuality quality : EnumValues<ItemQuality>()) {
        const QualityGrade trialGrade{quality, Grade::GradeI};
        const int maxLevel = balance.GetQualityVariables(trialGrade).maxLevel;
        for (int level = 1; level <= maxLevel; ++level) {
            // Each trial without an id gets a fresh one, so the length of the search affects how
            // far the shared random source advances.
            std::optional<Equipment> trial =
                CreateEquipment(itemConfigId, trialGrade, level, std::nullopt);
            if (!trial) {
                return std::nullopt;  // an unknown kind: logged by CreateEquipment
            }
            if (within(equipment->GetEquipmentCP(*trial))) {
                return trial;
            }
        }
    }
    return std::nullopt;
}

}  // namespace game
