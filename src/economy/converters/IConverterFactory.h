#pragma once

#include <memory>

namespace game {

class ConverterConfig;
class IConverter;
class IConverterFacade;

// Builds a converter, with its skip strategy, for a configuration of a known kind.
class IConverterFactory {
public:
    virtual ~IConverterFactory() = default;
    // Null (logged) for a missing configuration, an unknown kind or one without its resources.
    virtual std::unique_ptr<IConverter> CreateConverter(
        IConverterFacade& converterFacade, std::shared_ptr<const ConverterConfig> config) = 0;
};

}  // namespace game
