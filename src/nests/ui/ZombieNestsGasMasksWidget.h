/*
 * Declares a widget that needs Construct, reached through InjectFrom, before it has anything to
 * show. Inventory events then keep the count current, while Process keeps the countdown current.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Button;
class IInventory;
class ILocalizationService;
class IOpenGetMoreGasMasksCommand;
class IZombieNestsCoreFacade;

// The gas masks owned against their limit, the time to the next free one, and the way to more.
class ZombieNestsGasMasksWidget final : public Widget {
public:
    engine::Ref<engine::Text> currentEntryTicketsText;  // set in the scene
    engine::Ref<engine::Text> timeToReset;
    engine::Ref<engine::GameObject> timeHolder;
    engine::Ref<Button> getMoreButton;

    static void Describe(engine::Schema<ZombieNestsGasMasksWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IInventory& inventory, IZombieNestsCoreFacade& core,
                   ILocalizationService& localization,
                   IOpenGetMoreGasMasksCommand& getMoreGasMasks);

    // Rewrites the count and the countdown holder's visibility, but not the countdown text, which
    // is left to Process.
    void Refresh();
    void Process() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The four services are borrowed, null until Construct, and must outlive the widget.
    IInventory* inventory_ = nullptr;
    IZombieNestsCoreFacade* core_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    IOpenGetMoreGasMasksCommand* getMoreGasMasks_ = nullptr;
    // The inventory handlers capture this widget, so the subscriptions are members that end with
    // it.
    engine::ScopedSubscription resourceAdded_;
    engine::ScopedSubscription resourceRemoved_;
    engine::ScopedSubscription getMoreClicked_;
};

}  // namespace game
