#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "debug/panel/DebugTab.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

namespace game {
class GameObjectPool;
class IAssets;
}  // namespace game

namespace game::debugpanel {

struct DebugSavesConfig;

// The saves page: one button per shipped preset, rebuilt at every enabling, ordered by the
// presets' leading numbers (unnumbered first, ties in catalog order). The create button
// stays hidden: presets are authored, not made on a device.
class DebugTabSaves final : public DebugTab {
public:
    using Preset = std::pair<std::string, std::shared_ptr<const DebugSavesConfig>>;

    engine::Ref<GameObjectPool> gameObjectPool;  // set in the template
    engine::Ref<Button> createSaveButton;

    static void Describe(engine::Schema<DebugTabSaves>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructSaves(IAssets& assets);
    void RefreshDebugButtons();
    void CreateSaveButtonClicked();

    // The presets in the catalog's folder, named without it, in list order.
    std::vector<Preset> LoadPresets();
    static void OrderPresets(std::vector<Preset>& presets);

protected:
    void Awake() override;
    void Subscribe() override;
    void Unsubscribe() override;

private:
    IAssets* assets_ = nullptr;
    engine::ScopedSubscription createClicked_;
    engine::ScopedSubscription saveCreated_;
};

}  // namespace game::debugpanel

#endif
