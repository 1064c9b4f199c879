#pragma once

#include <vector>

#include "engine/schema/Schema.h"
#include "foundation/contracts/config/StoreProductTypeId.h"

namespace game {

// A piggy bank of the nests: the product that sells it and the mutagen it holds when full.
struct ZombieNestsPiggyBankTier {
    StoreProductTypeId productTypeId = StoreProductTypeId::Unknown;
    int capacity = 0;

    ZombieNestsPiggyBankTier() = default;
    ZombieNestsPiggyBankTier(StoreProductTypeId productTypeId, int capacity)
        : productTypeId(productTypeId), capacity(capacity) {}

    static void Describe(engine::Schema<ZombieNestsPiggyBankTier>& schema);
};

// Every number that tunes the zombie-nests mode.
class ZombieNestBalance {
public:
    int middleChunksInLevel = 2;
    int areaNestsCount = 10;
    int totalNestsCount = 400;
    int regularBarrelsInLevel = 15;
    float baseHp = 50.0f;
    float baseDamage = 10.0f;
    float firstIncrease = 0.0f;
    int nextIncrease = 125;
    float mutagensPerBarrelBase = 8.0f;
    int finalDropBase = 80;
    float mutagensIncreasePerLevelPercent = 0.0f;
    int inappMutagenMultiplier = 3;
    int hitsToBreakBarrel = 9;
    int hitsToBreakFinalBarrel = 15;
    float enemySpawningDistanceThreshold = 25.0f;
    float defendAreaChunkSpawnChance = 0.5f;
    int mutagenBoostersAmountPerUse = 1;
    float piggyBankStoredMutagenMultiplier = 1.0f;
    float piggyBankLimitedOfferPercentage = 0.15f;
    int piggyBankLimitedOfferSeconds = 86400;
    double gasMasksResetInDays = 1.0;
    int gasMaskPerTimeAmount = 3;
    int gasMasksLimit = 3;
    int levelEnterPrice = 1;
    std::vector<ZombieNestsPiggyBankTier> piggyBankTiers{
        {StoreProductTypeId::PiggyBank_01, 2400},
        {StoreProductTypeId::PiggyBank_02, 5000},
    };
    // Cumulative enemy increase in percent; entry L - 1 is for level L.
    std::vector<int> increasePercentPerLevel;

    ZombieNestBalance();

    static void Describe(engine::Schema<ZombieNestBalance>& schema);
};

}  // namespace game
