/*
 * Spells out a path by following parent indices up to kTop, which gives the names leaf first, then
 * joins them in reverse; kTop itself yields empty text.
 */
#include "engine/scenefile/ObjectPaths.h"

#include "engine/core/CappedName.h"

namespace engine {

std::string ObjectPaths::Text(Id path) const {
    std::vector<const std::string*> names;
    for (Id at = path; at != kTop; at = entries_[at].parent) {
        names.push_back(&entries_[at].name);
    }
    std::string text;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        text += (text.empty() ? "" : "/") + CappedName(**name);
    }
    return text;
}

}  // namespace engine
