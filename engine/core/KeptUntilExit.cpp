#include "engine/core/KeptUntilExit.h"

#include <vector>

namespace engine {

void KeepUntilExit(std::shared_ptr<const void> object) {
    // Never destroyed: a leak check at exit still reaches everything kept.
    static auto* kept = new std::vector<std::shared_ptr<const void>>();
    kept->push_back(std::move(object));
}

}  // namespace engine
