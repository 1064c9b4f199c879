#pragma once

#include <string>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/items/IInventoryDialog.h"
#include "ui/core/Dialog.h"

namespace game {

class Button;

// The inventory screen, not built yet: the music follows it opening and closing, the HUD
// counters open it on a resource, and the first play's lesson leads to its harvest-tool button.
class InventoryDialog final : public Dialog, public IInventoryDialog {
public:
    engine::Ref<Button> crondelToolButton;  // the harvest tool's cell

    static void Describe(engine::Schema<InventoryDialog>& s);

    void OpenOnResources(const std::string& resourceKey) override {
        shownResource_ = resourceKey;
        Open();
    }
    // The resource of the latest OpenOnResources; empty until then.
    const std::string& ShownResource() const { return shownResource_; }
    // The lesson's layout: while it is on, only the harvest-tool cell takes taps.
    void ToggleTutorial(bool on) { tutorialLayout_ = on; }
    bool TutorialLayout() const { return tutorialLayout_; }

private:
    std::string shownResource_;
    bool tutorialLayout_ = false;
};

}  // namespace game
