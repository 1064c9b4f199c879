#pragma once

#include "economy/converters/IConverterSkipStrategy.h"
#include "engine/di/Declarations.h"

namespace game {

class IConfigsService;
class IConverterFacade;
class IPaidSkipDialogs;

// What every skip strategy works with: the facade's balance, the remote ad limits and the
// shop's paid dialogs. Each strategy takes the facade as its explicit argument.
class ConverterSkipStrategyBase : public IConverterSkipStrategy {
public:
    using Deps = engine::Deps<IConverterFacade, IConfigsService, IPaidSkipDialogs>;

    ConverterSkipStrategyBase(IConverterFacade& converterFacade, IConfigsService& configsService,
                              IPaidSkipDialogs& dialogs)
        : converterFacade_(converterFacade), configsService_(configsService), dialogs_(dialogs) {}

protected:
    IConverterFacade& converterFacade_;
    IConfigsService& configsService_;
    IPaidSkipDialogs& dialogs_;
};

}  // namespace game
