#pragma once

#include "economy/converters/ConverterSkipStrategyBase.h"

namespace game {

// Offers the running batch's timer; every new start the dialog gives goes to the converter.
class ResourceConverterSkipStrategy final : public ConverterSkipStrategyBase {
public:
    static constexpr const char* SKIP_WITH_AD_KEY = "AD_REWARDED_RESOURCE_CONVERSION";
    static constexpr const char* SKIP_WITH_GEMS = "skip_generic_hard_outcome";

    using ConverterSkipStrategyBase::ConverterSkipStrategyBase;

    void Skip(IConverter& converter, OnComplete onComplete) override;
};

}  // namespace game
