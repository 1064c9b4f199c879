/*
 * Declares a panel button that receives its three services by injection and uses them on a click,
 * while its order, active state and panel link come from the base.
 */
#pragma once

#include "engine/schema/Schema.h"
#include "ui/hud/ExpandableElementButton.h"

namespace game {

class IUIManager;
class MapTypeProvider;
struct PauseDialogKinds;

// The feature panel's settings entry: opens the pause dialog that suits the map.
class ExpandableSettingsButton : public ExpandableElementButton {
public:
    static void Describe(engine::Schema<ExpandableSettingsButton>& s) {
        s.Base<ExpandableElementButton>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, MapTypeProvider& mapTypeProvider,
                   const PauseDialogKinds& pauseDialogs);

    void ClickPerformed() override;

private:
    // The three are borrowed, not owned, and stay null until Construct sets them together.
    IUIManager* uiManager_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    const PauseDialogKinds* pauseDialogs_ = nullptr;
};

}  // namespace game
