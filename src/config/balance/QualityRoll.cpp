/*
 * Picks a random quality from three weights and reports the share that one quality has in them.
 * Both functions take the same QualityWeights, so odds and rolls agree when given the same
 * weights.
 */
#include "config/balance/QualityRoll.h"

#include <array>
#include <span>

#include "foundation/utils/Helper.h"

namespace game::balance {

ItemQuality RollQuality(const QualityWeights& weights) {
    const std::array<float, 3> values{weights.common, weights.fine, weights.great};
    // Outcomes pair with the weights by position, so both arrays must keep the same order.
    static constexpr std::array<ItemQuality, 3> kOutcomes{ItemQuality::Common, ItemQuality::Fine,
                                                          ItemQuality::Great};
    return Helper::WeightedRandom<ItemQuality>(std::span<const float>(values),
                                               std::span<const ItemQuality>(kOutcomes));
}

QualityDropData QualityData(ItemQuality quality, const QualityWeights& weights) {
    float weight = 0.0f;
    switch (quality) {
        case ItemQuality::Common:
            weight = weights.common;
            break;
        case ItemQuality::Fine:
            weight = weights.fine;
            break;
        case ItemQuality::Great:
            weight = weights.great;
            break;
        default:
            // Qualities above Great have no weight here and report zero weight and zero percent.
            return {};
    }
    const float total = weights.common + weights.fine + weights.great;
    // The weights need not add up to 100: 10100, 2736 and 198 total 13034, so Common gets about
    // 77.5 percent.
    return {weight, weight / total * 100.0f};
}

}  // namespace game::balance
