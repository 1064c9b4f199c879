#pragma once

#include <deque>
#include <string>
#include <utility>

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"

namespace game {

// The hub's gameplay dialogs, opened by type when hub play starts.
class ObjectiveDialog : public Dialog {
public:
    static void Describe(engine::Schema<ObjectiveDialog>&) {}

    // The refresh animation comes with the objective panel; until then the requests are
    // counted.
    void PlayRefreshObjectiveAnimation(bool showHint) {
        (void)showHint;
        ++refreshAnimations_;
    }
    int RefreshAnimations() const { return refreshAnimations_; }

private:
    int refreshAnimations_ = 0;
};
// One in-game toast: an icon, and the localization keys of its title and body.
struct Notification {
    std::string spriteInfo;
    std::string titleInfo;
    std::string bodyInfo;
};
// Shows finished actions as toasts, one after another, in the order they were queued.
class ActionCompletedNotificationDialog : public Dialog {
public:
    static void Describe(engine::Schema<ActionCompletedNotificationDialog>&) {}

    void EnqueueNotification(Notification notification) {
        queued_.push_back(std::move(notification));
    }
    const std::deque<Notification>& Queued() const { return queued_; }

private:
    std::deque<Notification> queued_;
};
// Asked for an interstitial advertisement after each destroyed resource. The countdown bar and
// the advertisement come with the ads; until then it only keeps count of the requests.
class InterstitialDialog : public Dialog {
public:
    static void Describe(engine::Schema<InterstitialDialog>&) {}

    void RequestInterstitial() { ++requests_; }
    int Requests() const { return requests_; }

private:
    int requests_ = 0;
};

}  // namespace game
