#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"

namespace game {

class UIManagerProvider;

// Sets up and opens the current scene's paid dialogs; a scene without the dialog logs it.
class PaidSkipDialogs final : public IPaidSkipDialogs {
public:
    using Deps = engine::Deps<UIManagerProvider>;
    using Contracts = engine::Contracts<IPaidSkipDialogs>;

    explicit PaidSkipDialogs(UIManagerProvider& uiManagerProvider);

    void OpenPaidSkipProgress(PaidSkipProgressRequest request) override;
    void OpenPaidGetResource(PaidGetResourceRequest request) override;

private:
    UIManagerProvider& uiManagerProvider_;
};

}  // namespace game
