#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <string>
#include <vector>

#include "config/records/ArtifactConfig.h"
#include "debug/panel/DebugTab.h"
#include "engine/core/Lifetime.h"
#include "engine/math/Color.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {
class IArtifactsFacade;
class IConfigsService;
class IUiPool;
}  // namespace game

namespace game::debugpanel {

class TitledDescriptionDebugButton;

// The panel's artifacts page: the player's left, right and center slots and a list of every
// artifact; a click equips or unequips one for the player.
class DebugTabArtifacts final : public DebugTab {
public:
    static constexpr const char* kPlayerOwner = "5225e97f-9bf0-4013-afe3-793c8b308544";
    static constexpr const char* kButtonTemplate = "TitledDescriptionDebugButton";
    static constexpr const char* kEmptySlot = "Empty";

    engine::Ref<engine::Transform> artifactsLayout;  // set in the template
    engine::Color unequippedColor{1.0F, 0.92156863F, 0.015686275F, 1.0F};
    engine::Color equippedColor{0.0F, 1.0F, 0.0F, 1.0F};
    std::vector<engine::Ref<TitledDescriptionDebugButton>> leftSlots;
    std::vector<engine::Ref<TitledDescriptionDebugButton>> rightSlots;
    engine::Ref<TitledDescriptionDebugButton> centerSlotButton;

    static void Describe(engine::Schema<DebugTabArtifacts>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IArtifactsFacade& artifactsFacade, IUiPool& uiPool, IConfigsService& configs);

    void RefreshEquippedArtifacts();
    engine::Task<void> PopulateArtifacts();
    // False, logged, for an artifact without configuration: the slot is left as it was.
    bool SetupSlotButton(TitledDescriptionDebugButton& slotButton, ArtifactTypeId artifactTypeId);
    void CleanUp();
    const std::vector<TitledDescriptionDebugButton*>& ArtifactButtons() const {
        return artifactButtons_;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Toggle(TitledDescriptionDebugButton& button, ArtifactTypeId type);
    engine::Task<void> Populate(engine::LifetimeWatch alive, int generation);

    IArtifactsFacade* artifacts_ = nullptr;
    IUiPool* uiPool_ = nullptr;
    IConfigsService* configs_ = nullptr;
    std::vector<TitledDescriptionDebugButton*> artifactButtons_;
    // Each cleanup ends the filling that was under way.
    int generation_ = 0;
};

}  // namespace game::debugpanel

#endif
