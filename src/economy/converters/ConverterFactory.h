#pragma once

#include <memory>

#include "economy/converters/IConverterFactory.h"
#include "engine/di/Declarations.h"

namespace game {

class IConverterSkipStrategy;
class InstantiatorProvider;

// Makes converters and their skip strategies through the current scene's instantiator, so
// their other collaborators are injected.
class ConverterFactory final : public IConverterFactory {
public:
    using Deps = engine::Deps<InstantiatorProvider>;
    using Contracts = engine::Contracts<IConverterFactory>;

    explicit ConverterFactory(InstantiatorProvider& instantiatorProvider);

    std::unique_ptr<IConverter> CreateConverter(
        IConverterFacade& converterFacade, std::shared_ptr<const ConverterConfig> config) override;
    std::shared_ptr<IConverterSkipStrategy> CreateSkipStrategy(IConverterFacade& converterFacade,
                                                               const ConverterConfig& config);

private:
    InstantiatorProvider& instantiatorProvider_;
};

}  // namespace game
