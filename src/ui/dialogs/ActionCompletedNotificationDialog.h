#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "config/records/SpriteAddress.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;

// One in-game toast: an icon, and the localization keys of its title and body.
struct Notification {
    SpriteAddress spriteInfo;
    std::string titleInfo;
    std::string bodyInfo;
};

// Shows finished actions as toasts, one at a time for `displaySeconds` of real time each, in
// the order they were queued, title and body localized from their keys.
class ActionCompletedNotificationDialog : public Dialog {
public:
    engine::Ref<engine::GameObject> toast;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> bodyText;
    float displaySeconds = 2.5F;

    static void Describe(engine::Schema<ActionCompletedNotificationDialog>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructNotifications(ILocalizationService& localizationService);

    void EnqueueNotification(Notification notification);
    void Process(float deltaTime) override;

    // Every notification this dialog was given, in order, shown or not.
    const std::vector<Notification>& Received() const { return received_; }
    // The one on screen; none between toasts.
    const Notification* Showing() const { return showing_ ? &*showing_ : nullptr; }

protected:
    void OnInit() override;

private:
    void ShowNext();

    ILocalizationService* localizationService_ = nullptr;
    std::deque<Notification> pending_;
    std::vector<Notification> received_;
    std::optional<Notification> showing_;
    float shownFor_ = 0.0F;
};

}  // namespace game
