#pragma once

namespace engine {
class Transform;
}

namespace game {

class Dialog;

// Where the UI manager places the dialogs it creates.
class IDialogsParent {
public:
    virtual ~IDialogsParent() = default;
    virtual engine::Transform* DialogsTransform() const = 0;
    // Takes in a dialog made outside the registry: first (lowest) among the dialogs here,
    // initialised with the manager, unit scale. It is neither ticked nor relayed.
    virtual void Add(Dialog& dialogToAdd) = 0;
};

}  // namespace game
