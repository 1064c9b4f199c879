#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/liveops/IFeatureUnlockDialog.h"

namespace game {

class UIManagerProvider;

// Opens the current scene's unlock dialog for the features below live-ops and relays its
// closing.
class FeatureUnlockDialogOpener final : public IFeatureUnlockDialog {
public:
    using Deps = engine::Deps<UIManagerProvider>;
    using Contracts = engine::Contracts<IFeatureUnlockDialog>;

    explicit FeatureUnlockDialogOpener(UIManagerProvider& uiManagers) : uiManagers_(uiManagers) {}

    // Logged when the scene has no unlock dialog.
    void Setup(FeatureTypeId feature) override;
    engine::Event<>& OnClosed() override { return closed_; }

private:
    UIManagerProvider& uiManagers_;
    engine::Event<> closed_;
    engine::ScopedSubscription dialogClosed_;
};

}  // namespace game
