#pragma once

#include "economy/converters/IConverterSkipStrategy.h"

namespace game {

class IConfigsService;
class IConverterFacade;
class IPaidSkipDialogs;

// What every skip strategy works with: the facade's balance, the remote ad limits and the
// shop's paid dialogs.
class ConverterSkipStrategyBase : public IConverterSkipStrategy {
public:
    ConverterSkipStrategyBase(IConverterFacade& converterFacade, IConfigsService& configsService,
                              IPaidSkipDialogs& dialogs)
        : converterFacade_(converterFacade), configsService_(configsService), dialogs_(dialogs) {}

protected:
    IConverterFacade& converterFacade_;
    IConfigsService& configsService_;
    IPaidSkipDialogs& dialogs_;
};

}  // namespace game
