#pragma once

#include <string>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "platform/sdk/IAttributionSdk.h"

namespace game {

class VantrelManager;

// Starts the attribution SDK once the SDK has started, takes its device id as the external
// device id, and hands a new attribution to the SDK: stored, reported raw as
// "conversion_data" and used to choose the campaign's ad timings. An attribution whose network
// is the stored source is already known and changes nothing.
class VantrelAdjust {
public:
    static constexpr double kAttributionQueryDelaySeconds = 5.0;

    VantrelAdjust(IAttributionSdk& sdk, VantrelManager& manager);
    ~VantrelAdjust();
    VantrelAdjust(const VantrelAdjust&) = delete;
    VantrelAdjust& operator=(const VantrelAdjust&) = delete;

    // Later calls do nothing.
    void Init();
    void SendAttributionToVantrel(const AttributionRecord& attribution, int tryCount);

    // The context of "conversion_data".
    static std::string AttributionRawData(const AttributionRecord& attribution,
                                          const std::string& adid, int tryCount);

private:
    engine::Task<void> StartRoutine();

    IAttributionSdk& sdk_;
    VantrelManager& manager_;
    bool started_ = false;
    engine::CancellationTokenSource lifetime_;
};

}  // namespace game
