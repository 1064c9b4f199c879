#pragma once

#include <unordered_map>
#include <utility>

#include "engine/core/Event.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/frame/IUpdatable.h"
#include "foundation/utils/TimeHelper.h"

namespace game {

// Merges requests of one batching key into one pending record and sends every pending record
// once a countdown of real time runs out, and at every local save. The countdown starts at 0,
// so the first batch after start goes out on the next frame; each merge restarts it. Records
// give `Key()` (with a hash), `Sum(other)` and are sent by `SendEvent`.
template <typename Record, typename Key, typename KeyHash>
class AbstractAnalyticsBatchSender : public IUpdatable {
public:
    explicit AbstractAnalyticsBatchSender(ISaveDataService& saveDataService)
        : onLocalSave_(saveDataService.OnLocalSave(), [this] { SendBatched(); }) {}
    AbstractAnalyticsBatchSender(const AbstractAnalyticsBatchSender&) = delete;
    AbstractAnalyticsBatchSender& operator=(const AbstractAnalyticsBatchSender&) = delete;

    void Tick() override {
        if (analyticsToSend_.empty()) {
            return;
        }
        timeLeftToSend_ -= Helper::Time().RealUnscaledDeltaTime();
        if (timeLeftToSend_ <= 0.0F) {
            SendBatched();
        }
    }

    // Seconds a batch waits after its last merge.
    virtual float SendTimer() const { return 2.0F; }

    virtual void Request(Record record) {
        Key key = record.Key();
        const auto found = analyticsToSend_.find(key);
        if (found == analyticsToSend_.end()) {
            analyticsToSend_.emplace(std::move(key), std::move(record));
            return;
        }
        found->second = found->second.Sum(record);
        timeLeftToSend_ = SendTimer();
    }

    std::size_t PendingCount() const { return analyticsToSend_.size(); }

protected:
    virtual void SendEvent(const Record& record) = 0;

private:
    void SendBatched() {
        // Taken first: a send that requests again lands in the next batch.
        auto pending = std::move(analyticsToSend_);
        analyticsToSend_.clear();
        timeLeftToSend_ = SendTimer();
        for (const auto& entry : pending) {
            SendEvent(entry.second);
        }
    }

    engine::ScopedSubscription onLocalSave_;
    std::unordered_map<Key, Record, KeyHash> analyticsToSend_;
    float timeLeftToSend_ = 0.0F;
};

}  // namespace game
