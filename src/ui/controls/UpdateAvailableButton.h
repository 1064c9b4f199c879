#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Button.h"

namespace engine {
class CanvasGroup;
class IDeviceActions;
class Image;
}  // namespace engine

namespace game {

class IConfigsService;

// Shows only while the remote configuration announces an update, and opens the game's store
// page.
class UpdateAvailableButton final : public Button {
public:
    engine::Ref<engine::CanvasGroup> parentCanvasGroup;
    engine::Ref<engine::CanvasGroup> visualsCanvasGroup;
    engine::Ref<engine::Image> icon;

    static void Describe(engine::Schema<UpdateAvailableButton>& s);
    // The store listing of the platform the game runs on.
    static std::string_view StorePage();

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructUpdate(IConfigsService& configsService, engine::IDeviceActions& deviceActions);

    void CheckVisibility();
    void Show();
    void Hide();
    void ClickPerformed() override;

protected:
    void OnEnable() override;

private:
    bool UpdateAnnounced() const;
    void SetShown(bool shown);

    IConfigsService* configsService_ = nullptr;
    engine::IDeviceActions* deviceActions_ = nullptr;
};

}  // namespace game
