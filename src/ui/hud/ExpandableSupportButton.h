#pragma once

#include "engine/schema/Schema.h"
#include "ui/hud/ExpandableElementButton.h"

namespace game {

class IUIManager;

// The feature panel's support entry: opens the support dialog, which pauses while it shows.
class ExpandableSupportButton : public ExpandableElementButton {
public:
    static void Describe(engine::Schema<ExpandableSupportButton>& s) {
        s.Base<ExpandableElementButton>();
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager);

    void ClickPerformed() override;

private:
    IUIManager* uiManager_ = nullptr;
};

}  // namespace game
