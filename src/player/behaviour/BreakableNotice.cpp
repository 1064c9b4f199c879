/*
 * Keeps a list of resources already noticed and checks it against each search result: old entries
 * go first, then unlisted resources within the tool level are added and flashed.
 */
#include "player/behaviour/BreakableNotice.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "foundation/contracts/audiofx/IBreakableFlash.h"
#include "world/destructibles/Destructable.h"

namespace game {

void BreakableNotice::Refresh(const DestructableList& around, int toolLevel, double now) {
    const auto isAround = [&around](const engine::Ref<Destructable>& resource) {
        return std::find(around.begin(), around.end(), resource) != around.end();
    };
    // An entry's time is not renewed while the resource stays near: noticed at 10 s and gone at 20
    // s, it is dropped at once and can flash on return.
    std::erase_if(noticed_, [&](const Noticed& entry) {
        return !entry.resource ||
               (!isAround(entry.resource) && entry.time + kCooldownSeconds < now);
    });
    for (const engine::Ref<Destructable>& resource : around) {
        if (!resource || resource->Level() > toolLevel) {
            continue;
        }
        const bool known = std::any_of(noticed_.begin(), noticed_.end(), [&](const Noticed& entry) {
            return entry.resource == resource;
        });
        if (known) {
            continue;
        }
        // Listed even when it has no flash component, so a duplicate in `around` is skipped.
        noticed_.push_back({resource, now});
        if (auto* flash = resource->GetComponent<IBreakableFlash>()) {
            flash->BreakableFlash(kFlashSeconds);
        }
    }
}

}  // namespace game
