#pragma once

#include "economy/converters/ConverterSkipStrategyBase.h"
#include "engine/di/Declarations.h"

namespace game {

class IConfigsService;
class IConverterFacade;
class IPaidSkipDialogs;

// Offers an automatized producer's resource up to its limit instead of a timer skip.
class AutoProduceConverterSkipStrategy final : public ConverterSkipStrategyBase {
public:
    static constexpr const char* GEM_KEY = "get_resource_from_gas_refinery_hard_outcome";

    using Deps = engine::Deps<IConverterFacade, IConfigsService, IPaidSkipDialogs>;

    using ConverterSkipStrategyBase::ConverterSkipStrategyBase;

    void Skip(IConverter& converter, OnComplete onComplete) override;
};

}  // namespace game
