#pragma once

#include "engine/core/Event.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/frame/IUpdatable.h"

namespace game {

class IUpdateService;

// Debounces a snapshot: sent 2 s of real time after the last request, or at once at a local
// save while a request waits.
class AbstractDelayedAnalyticsSender : public IUpdatable {
public:
    static constexpr float SEND_TIMER = 2.0F;

    AbstractDelayedAnalyticsSender(ISaveDataService& saveDataService,
                                   IUpdateService& updateService);
    ~AbstractDelayedAnalyticsSender() override;
    AbstractDelayedAnalyticsSender(const AbstractDelayedAnalyticsSender&) = delete;
    AbstractDelayedAnalyticsSender& operator=(const AbstractDelayedAnalyticsSender&) = delete;

    void Tick() override;
    // A request while one waits restarts the wait.
    void Request();

protected:
    virtual void Send() = 0;

private:
    void SendWaiting();

    IUpdateService& updateService_;
    engine::ScopedSubscription onLocalSave_;
    float timeLeftToSend_ = SEND_TIMER;
    bool isRequest_ = false;
};

}  // namespace game
