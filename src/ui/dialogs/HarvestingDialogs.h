#pragma once

#include "engine/schema/Schema.h"
#include "ui/core/Dialog.h"
#include "ui/dialogs/ActionCompletedNotificationDialog.h"

namespace game {

// The hub's gameplay dialogs, opened by type when hub play starts.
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
