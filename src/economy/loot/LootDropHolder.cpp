#include "economy/loot/LootDropHolder.h"

#include <algorithm>

#include "economy/loot/LootDrop.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Application.h"

namespace game {

LootDropHolder::LootDropHolder()
    : quit_(engine::Application::OnQuit(), [this] { ForceCollect(); }) {}

void LootDropHolder::Add(LootDrop& drop) {
    drops_.emplace_back(&drop);
}

void LootDropHolder::Remove(LootDrop& drop) {
    const auto found = std::ranges::find_if(
        drops_, [&](const engine::Ref<LootDrop>& listed) { return listed.Get() == &drop; });
    if (found != drops_.end()) {
        drops_.erase(found);
    }
}

// Taken out first: a grant may give its drop back, which removes it from the list. The list
// ends empty; a drop collected here credits nothing when it is picked up later.
void LootDropHolder::ForceCollect() {
    const std::vector<engine::Ref<LootDrop>> listed = std::move(drops_);
    drops_.clear();
    for (const engine::Ref<LootDrop>& drop : listed) {
        if (LootDrop* live = drop.Get()) {
            live->PickUpImmediately();
        }
    }
}

void LootDropHolder::Tick() {
    for (auto it = drops_.size(); it > 0; --it) {
        LootDrop* drop = drops_[it - 1].Get();
        if (drop == nullptr || !drop->IsActiveAndEnabled()) {
            drops_.erase(drops_.begin() + static_cast<std::ptrdiff_t>(it - 1));
        }
    }
}

}  // namespace game
