#pragma once

#include "config/balance/QualityDropData.h"
#include "config/balance/QualityGrade.h"

namespace game::balance {

// Drop weights of the three qualities a drop can roll.
struct QualityWeights {
    float common = 0.0f;
    float fine = 0.0f;
    float great = 0.0f;
};

// A weighted pick among Common, Fine and Great from the engine's random source.
ItemQuality RollQuality(const QualityWeights& weights);
// The quality's weight and its share of the three in percent; (0, 0) for other qualities.
QualityDropData QualityData(ItemQuality quality, const QualityWeights& weights);

}  // namespace game::balance
