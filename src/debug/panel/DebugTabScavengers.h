#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <vector>

#include "debug/panel/DebugTab.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace game {
class IScavengersFacade;
class MapTypeProvider;
}  // namespace game

namespace game::debugpanel {

// The scavengers page: steps the scavengers' level; while their dialog is shown the buttons
// rest and a line says why.
class DebugTabScavengers final : public DebugTab {
public:
    engine::Ref<engine::Text> dialogActiveText;  // set in the template
    engine::Ref<Button> increaseLevel;
    engine::Ref<Button> decreaseLevel;

    static void Describe(engine::Schema<DebugTabScavengers>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructScavengers(std::vector<IScavengersFacade*> scavengers,
                             MapTypeProvider& mapTypeProvider);
    void Setup();
    void HandleForceIncreaseLevel();
    void HandleForceDecreaseLevel();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void RefreshDialog();

    IScavengersFacade* scavengers_ = nullptr;
    MapTypeProvider* mapType_ = nullptr;
    bool setUp_ = false;
    std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace game::debugpanel

#endif
