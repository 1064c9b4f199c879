#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "objectives/tutorial/Guidance.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class CampBehaviour;
class GameplayDialog;
class InventoryDialog;
class ToolInfoDialog;

// The last lesson of the chain, right after the tool lesson: the backpack, the harvest tool's
// cell and its info, then a tap on the objective that leads to the gates. Its end closes
// guidance for good.
class InventoryGuidance final : public Guidance {
public:
    static constexpr const char* kIdentifier = "InventoryTutorial";
    static constexpr const char* kPredecessor = "HarvestToolTutorial";
    static constexpr float kDimAlpha = 0.9F;
    static constexpr float kDimInSeconds = 0.3F;
    static constexpr float kDimOutSeconds = 0.2F;
    static constexpr float kCloseButtonDelay = 1.0F;  // real seconds
    static constexpr float kResourceInfoSeconds = 0.2F;
    static constexpr int kInventoryOpenedStep = 16;
    static constexpr int kToolInfoOpenedStep = 17;
    static constexpr int kToolInfoClosedStep = 18;
    static constexpr int kGatesShownStep = 19;
    static constexpr int kGatesTappedStep = 20;

    engine::Ref<CampBehaviour> camp;
    engine::Ref<engine::GameObject> textObject;
    engine::Ref<engine::GameObject> mapButton;

    static void Describe(engine::Schema<InventoryGuidance>& s);

    void StartGuidance() override;
    std::string GetIdentifier() const override { return kIdentifier; }

protected:
    void OnInit() override;
    std::string MissingPart() const override;
    void OnDestroy() override;

private:
    void OnInventoryClicked();
    void OnToolButtonClicked();
    void OnToolInfoShown();
    void OnToolInfoClosed();
    void ShowGatesObjective();
    void OnObjectiveClicked();
    void Finish();

    engine::Ref<GameplayDialog> gameplayDialog_;
    engine::Ref<InventoryDialog> inventoryDialog_;
    engine::Ref<ToolInfoDialog> toolInfoDialog_;
    bool toolUpgradeWasOpen_ = false;
    // Runs at the next tap of the objective panel.
    std::function<void()> onObjectiveClickAddedAction_;
    engine::ScopedSubscription inventoryClick_;
    engine::ScopedSubscription toolButtonClick_;
    engine::ScopedSubscription toolInfoClosed_;
    engine::ScopedSubscription panelClick_;
};

}  // namespace game
