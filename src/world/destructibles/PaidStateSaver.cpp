/*
 * Holds back a resource's health from being written until the drops of that hit and of earlier
 * ones are released. Hold counts drops into the newest entry, Release counts them down and removes
 * finished entries from the front, and Save writes directly only while the queue is empty.
 */
#include "world/destructibles/PaidStateSaver.h"

#include <algorithm>
#include <optional>

namespace game {

std::uint64_t PaidStateSaver::Hold(std::int32_t health) {
    // The drops of one hit share its health; a later hit has its own entry.
    if (held_.empty() || held_.back().health != health) {
        held_.push_back({nextId_++, health, 0});
    }
    ++held_.back().drops;
    return held_.back().id;
}

void PaidStateSaver::Release(std::uint64_t hold, std::int32_t health) {
    const auto found =
        std::find_if(held_.begin(), held_.end(), [hold](const Held& h) { return h.id == hold; });
    // Ids are not reused after Forget, so a late release of a forgotten drop finds no entry and
    // writes nothing.
    if (found == held_.end() || found->drops == 0) {
        return;
    }
    --found->drops;
    std::optional<std::int32_t> paid;
    // Take hits at 80 and 50 with one drop each. Releasing 80 first writes 80; releasing 50 first
    // writes nothing, and releasing 80 then empties the queue and writes the current health.
    while (!held_.empty() && held_.front().drops == 0) {
        paid = held_.front().health;
        held_.pop_front();
    }
    if (held_.empty()) {
        write_(health);
    } else if (paid) {
        write_(*paid);
    }
}

void PaidStateSaver::Save(std::int32_t health) {
    if (held_.empty()) {
        write_(health);
    }
}

}  // namespace game
