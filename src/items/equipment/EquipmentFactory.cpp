#include "items/equipment/EquipmentFactory.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "items/equipment/EquipmentBonuses.h"
#include "items/equipment/EquipmentCreation.h"
#include "items/equipment/EquipmentLinks.h"

namespace game {

namespace {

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
            made = StepDown(quality, database->qualityConfig.Get());
        }
    }
    std::shared_ptr<const TokenResourceConfig> token =
        FindSharedTokenConfig(*database, config->GetType(), made.quality);
    return game::CreateEquipment(EquipmentCreation{configId, made, upgradeLevel, id},
                                 std::move(config), std::move(token));
}

}  // namespace game
