/*
 * Declares the attack calculator as an injectable service, with Deps naming the types its
 * constructor takes. No result is stored, so a changed stat, piece or trinket counts from the next
 * call.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "player/core/IPlayerAttackCalculatorService.h"

namespace game {

class IPlayerCoreFacade;
class ITrinketsFacade;

// Attack = (1 + charm percent / 100) * (stat + worn pieces + trinkets), rounded half to even.
class PlayerAttackCalculatorService final : public IPlayerAttackCalculatorService {
public:
    using Deps = engine::Deps<IPlayerCoreFacade, ITrinketsFacade>;
    using Contracts = engine::Contracts<IPlayerAttackCalculatorService>;

    PlayerAttackCalculatorService(IPlayerCoreFacade& playerCore, ITrinketsFacade& trinketsFacade);

    std::int32_t CalculateTotalAttack() override;
    std::int32_t CalculateCustomAttackFlat(std::int32_t flat) override;
    std::int32_t CalculateCustomAttackPercentage(float percentage) override;
    std::int32_t CalculateAttackWithoutPercentage() override;

private:
    // Returns a multiplier; passing 0 leaves the charms' percentage alone in effect.
    float PercentageFactor(float percentage);
    float FlatAttack();

    // Held by reference, so both facades must outlive this object.
    IPlayerCoreFacade& playerCore_;
    ITrinketsFacade& trinketsFacade_;
};

}  // namespace game
