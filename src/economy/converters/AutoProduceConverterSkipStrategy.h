#pragma once

#include "economy/converters/ConverterSkipStrategyBase.h"

namespace game {

// Offers an automatized producer's resource up to its limit instead of a timer skip.
class AutoProduceConverterSkipStrategy final : public ConverterSkipStrategyBase {
public:
    static constexpr const char* GEM_KEY = "get_resource_from_gas_refinery_hard_outcome";

    using ConverterSkipStrategyBase::ConverterSkipStrategyBase;

    void Skip(IConverter& converter, OnComplete onComplete) override;
};

}  // namespace game
