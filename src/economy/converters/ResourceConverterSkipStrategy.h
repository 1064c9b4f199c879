#pragma once

#include "economy/converters/IConverterSkipStrategy.h"
#include "engine/di/Declarations.h"

namespace game {

class IConfigsService;
class IConverterFacade;
class IPaidSkipDialogs;

// Offers the running batch's timer; every new start the dialog gives goes to the converter.
class ResourceConverterSkipStrategy final : public IConverterSkipStrategy {
public:
    static constexpr const char* SKIP_WITH_AD_KEY = "AD_REWARDED_RESOURCE_CONVERSION";
    static constexpr const char* SKIP_WITH_GEMS = "skip_generic_hard_outcome";

    using Deps = engine::Deps<IConverterFacade, IConfigsService, IPaidSkipDialogs>;

    ResourceConverterSkipStrategy(IConverterFacade& converterFacade,
                                  IConfigsService& configsService, IPaidSkipDialogs& dialogs);

    void Skip(IConverter& converter, OnComplete onComplete) override;

private:
    IConverterFacade& converterFacade_;
    IConfigsService& configsService_;
    IPaidSkipDialogs& dialogs_;
};

}  // namespace game
