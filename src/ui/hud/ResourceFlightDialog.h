#pragma once

#include <functional>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

class GameObjectPool;
class ResourceBaseConfig;

// Flies a burst of resource icons from a point of the interface to the resource's counter in
// the HUD header.
class ResourceFlightDialog : public Dialog {
public:
    static constexpr int MAX_ICONS = 15;
    static constexpr float FIRST_ICON_DELAY = 0.1f;
    static constexpr float ICON_INTERVAL = 0.015f;

    engine::Ref<GameObjectPool> floatingInfoPool;  // set in the template

    static void Describe(engine::Schema<ResourceFlightDialog>& s);

    // 1 to 15 icons, one every 15 ms of real time after 0.1 s; onCompleted (may be empty) runs
    // after the interval of all icons, before the first one starts.
    void FlyResourcesUIToResourceWidget(const ResourceBaseConfig& config, int amount,
                                        const engine::Vector3& uiPosition,
                                        std::function<void()> onCompleted);

private:
    void FlyOne(const ResourceBaseConfig& config, const engine::Vector3& uiPosition);
};

}  // namespace game
