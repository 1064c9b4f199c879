#pragma once

#include "engine/scene/Ref.h"
#include "foundation/utils/DebugToolsBuild.h"

namespace game {

// The switches of the debug panel's general tab that gameplay reads.
class IDebugGeneralSwitches {
public:
    virtual ~IDebugGeneralSwitches() = default;
    virtual bool ForceRewards() const = 0;
    virtual bool ToggleRagdolls() const = 0;
    virtual bool IsObjectiveCameraPanSkipEnabled() const = 0;
};

// The resource tab's switch that harvesting reads.
class IDebugResourceSwitches {
public:
    virtual ~IDebugResourceSwitches() = default;
    virtual bool InstantResourceKill() const = 0;
};

// The expeditions tab's switch that the expeditions read.
class IDebugExpeditionSwitches {
public:
    virtual ~IDebugExpeditionSwitches() = default;
    virtual bool IsExpeditionAutoCompleteEnabled() const = 0;
};

// The debug panel's switches that gameplay consults. The panel registers its tabs weakly each
// time it is initialised; a tab that is gone, never registered or not compiled in (a build
// without the debug tools) gives the absent value: ragdolls on, everything else off.
struct DebugDialog {
    static inline engine::Ref<IDebugGeneralSwitches> debugTabGeneral;
    static inline engine::Ref<IDebugResourceSwitches> debugTabResource;
    static inline engine::Ref<IDebugExpeditionSwitches> debugTabExpeditions;

    static bool ForceRewards() {
        const IDebugGeneralSwitches* tab = General();
        return tab != nullptr && tab->ForceRewards();
    }
    static bool ToggleRagdolls() {
        const IDebugGeneralSwitches* tab = General();
        return tab == nullptr || tab->ToggleRagdolls();
    }
    static bool IsObjectiveCameraPanSkipEnabled() {
        const IDebugGeneralSwitches* tab = General();
        return tab != nullptr && tab->IsObjectiveCameraPanSkipEnabled();
    }
    static bool InstantResourceKill() {
#if ASHCAMP_DEBUG_TOOLS
        const IDebugResourceSwitches* tab = debugTabResource.Get();
        return tab != nullptr && tab->InstantResourceKill();
#else
        return false;
#endif
    }
    static bool IsExpeditionAutoCompleteEnabled() {
#if ASHCAMP_DEBUG_TOOLS
        const IDebugExpeditionSwitches* tab = debugTabExpeditions.Get();
        return tab != nullptr && tab->IsExpeditionAutoCompleteEnabled();
#else
        return false;
#endif
    }

private:
    static const IDebugGeneralSwitches* General() {
#if ASHCAMP_DEBUG_TOOLS
        return debugTabGeneral.Get();
#else
        return nullptr;
#endif
    }
};

}  // namespace game
