#pragma once

#include <functional>

namespace game {

// The open and close animations of a dialog, a component on the dialog's own object.
class IDialogAnimation {
public:
    using Callback = std::function<void()>;
    virtual ~IDialogAnimation() = default;
    virtual void Init() = 0;
    virtual void PlayOpenAnimation(Callback onComplete) = 0;
    virtual void PlayCloseAnimation(Callback onComplete) = 0;
};

}  // namespace game
