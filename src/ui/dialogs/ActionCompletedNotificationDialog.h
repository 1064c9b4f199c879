#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "config/records/SpriteAddress.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace engine {
class CanvasGroup;
class Image;
class LegacyAnimation;
class Text;
}  // namespace engine

namespace game {

class ICoroutineRunner;
class ILocalizationService;
class ISceneService;
class ISounds;
class MapTypeProvider;

// One in-game toast: an icon, and the localization keys of its title and body.
struct Notification {
    SpriteAddress spriteInfo;
    std::string titleInfo;
    std::string bodyInfo;
};

// Shows finished actions as toasts, one at a time, first in first out, while the player is in
// a hub or the tutorial zone and no scene change runs: the first of a burst after START_DELAY
// seconds of game time, each next one as soon as the one before has played 95 % of the open
// clip (real time). Toasts that cannot show stay queued until a later one is enqueued.
class ActionCompletedNotificationDialog : public Dialog {
public:
    static constexpr float START_DELAY = 1.5F;
    static constexpr float NEXT_AT_CLIP_SHARE = 0.95F;

    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> bodytext;
    // One clip that plays the toast in and out.
    engine::Ref<engine::LegacyAnimation> openAnimation;

    static void Describe(engine::Schema<ActionCompletedNotificationDialog>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructNotifications(ILocalizationService& localizationService, ISounds& sounds,
                                ICoroutineRunner& coroutineRunner, MapTypeProvider& mapTypeProvider,
                                ISceneService& sceneService);

    void EnqueueNotification(Notification notification);
    bool CanShowNotification() const;

    // Every notification this dialog was given, in order, shown or not.
    const std::vector<Notification>& Received() const { return received_; }
    // The one on screen; none between toasts.
    const Notification* Showing() const { return showing_ ? &*showing_ : nullptr; }
    std::size_t Queued() const { return notificationQueue_.size(); }

private:
    void TryToShow();
    void ShowNotification();
    void FinishNotification();
    float ClipLength() const;

    engine::Ref<engine::CanvasGroup> canvasGroup_;
    ILocalizationService* localizationService_ = nullptr;
    ISounds* sounds_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
    ISceneService* sceneService_ = nullptr;
    std::deque<Notification> notificationQueue_;
    std::vector<Notification> received_;
    std::optional<Notification> showing_;
};

}  // namespace game
