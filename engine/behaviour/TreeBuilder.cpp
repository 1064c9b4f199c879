#include "engine/behaviour/TreeBuilder.h"

namespace engine::behaviour {

std::shared_ptr<const BehaviourTree> TreeBuilder::Build() {
    // A reference given by key alone keeps its key, as in a read without a registry.
    ReadContext context(ReadOptions{.assetsMustResolve = false});
    context.SetAssets(tree_->assets.get());
    if (!tree_->Check(context)) {
        throw std::invalid_argument("tree \"" + tree_->name + "\": " + context.Error());
    }
    return std::exchange(tree_, std::make_shared<BehaviourTree>());
}

}  // namespace engine::behaviour
