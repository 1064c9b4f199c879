#pragma once

#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace game {

class Button;
class ICheckpointService;
class ISceneService;

// The courier dialog's one-time information panel: it shows on every opening until the player
// closes it once, which the checkpoint keeps across restarts.
class CourierUnlockedInfoWidget final : public Widget {
public:
    static constexpr std::string_view kShownCheckpoint = "COURIER_UNLOCKED_INFO_SHOWN";

    engine::Ref<Button> closeButton;

    static void Describe(engine::Schema<CourierUnlockedInfoWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructInfo(ISceneService& sceneService, ICheckpointService& checkpointService);

    void Open();
    void Close();

private:
    ICheckpointService* checkpointService_ = nullptr;
    engine::ScopedSubscription closeClick_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
