#pragma once

#include "engine/di/Declarations.h"
#include "liveops/premium/IPremiumSaveService.h"

namespace game {

class ISaveDataService;
class IVantrelWrapper;

// A reinstall or a downloaded cloud save keeps no ads: the SDK is told again what the record
// says.
class PremiumSaveService final : public IPremiumSaveService {
public:
    using Deps = engine::Deps<ISaveDataService, IVantrelWrapper>;
    using Contracts = engine::Contracts<IPremiumSaveService>;

    PremiumSaveService(ISaveDataService& saveDataService, IVantrelWrapper& sdk)
        : saveDataService_(saveDataService), sdk_(sdk) {}
    void Initialize() override;

private:
    ISaveDataService& saveDataService_;
    IVantrelWrapper& sdk_;
};

}  // namespace game
