#pragma once

#include <string>

#include "economy/converters/ConverterSkipStrategyBase.h"

namespace game {

class ProduceConverter;

// Offers the unit in production of a manual producer. A skip completes at most that unit and
// never moves units already made; a new start not before the unit's skips nothing.
class ProduceConverterSkipStrategy final : public ConverterSkipStrategyBase {
public:
    static constexpr const char* GEMS_KEY = "skip_produce_wait_time_hard_outcome";

    using ConverterSkipStrategyBase::ConverterSkipStrategyBase;

    void Skip(IConverter& converter, OnComplete onComplete) override;
    void HandlePaidSkip(const std::string& newStartTime);

private:
    ProduceConverter* converter_ = nullptr;
};

}  // namespace game
