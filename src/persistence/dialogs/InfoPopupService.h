#pragma once

#include <string>

#include "engine/di/Declarations.h"
#include "ui/IInfoPopupService.h"

namespace game {

class IConfigsService;
class ISaveDataService;
class UIManagerProvider;

// Decides when the remote information message shows. It keeps no state: the message is the
// remote configuration's, the acknowledged one is kept in the main record.
class InfoPopupService final : public IInfoPopupService {
public:
    using Deps = engine::Deps<ISaveDataService, IConfigsService, UIManagerProvider>;
    using Contracts = engine::Contracts<IInfoPopupService>;

    InfoPopupService(ISaveDataService& saveDataService, IConfigsService& configsService,
                     UIManagerProvider& uiManagerProvider);

    std::string GetInfoPopupMessage() override;
    void SaveInfoMessageAsViewed() override;
    // A record that never stored a message counts as not acknowledged. Opening errors end the
    // task faulted, so the caller's Forget logs them.
    engine::Task<void> TryShowInfoPopup() override;

private:
    ISaveDataService& saveDataService_;
    IConfigsService& configsService_;
    UIManagerProvider& uiManagerProvider_;
};

}  // namespace game
