/*
 * Runs a delayed send on a flag and a countdown: a request arms both, and a frame tick or a local
 * save ends the wait. Both ends meet in one method that resets the state and then calls the
 * derived class. The object joins the update service in its constructor and leaves it in its
 * destructor.
 */
#include "platform/analytics/AbstractDelayedAnalyticsSender.h"

#include "foundation/frame/IUpdateService.h"
#include "foundation/utils/TimeHelper.h"

namespace game {

AbstractDelayedAnalyticsSender::AbstractDelayedAnalyticsSender(ISaveDataService& saveDataService,
                                                               IUpdateService& updateService)
    : updateService_(updateService), onLocalSave_(saveDataService.OnLocalSave(), [this] {
          // A save with no request waiting sends nothing.
          if (isRequest_) {
              SendWaiting();
          }
      }) {
    updateService_.Add(this);
}

AbstractDelayedAnalyticsSender::~AbstractDelayedAnalyticsSender() {
    updateService_.Remove(this);
}

void AbstractDelayedAnalyticsSender::Tick() {
    if (!isRequest_) {
        return;
    }
    timeLeftToSend_ -= Helper::Time().RealUnscaledDeltaTime();
    // With 2.0 s on the clock and frames of 0.5 s, the fourth tick after a request brings the
    // value to 0 and sends.
    if (timeLeftToSend_ <= 0.0F) {
        SendWaiting();
    }
}

void AbstractDelayedAnalyticsSender::Request() {
    isRequest_ = true;
    timeLeftToSend_ = SEND_TIMER;
}

void AbstractDelayedAnalyticsSender::SendWaiting() {
    // Cleared before Send, so a request made from inside Send stays armed for another round.
    isRequest_ = false;
    timeLeftToSend_ = SEND_TIMER;
    Send();
}

}  // namespace game
