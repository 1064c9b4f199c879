#pragma once

namespace game {

// The screens the paid revive strategies open, each owned by its own feature: the offer to
// revive for gems, and the result screens of an expedition and of a nest run.
class IReviveDialogs {
public:
    virtual ~IReviveDialogs() = default;
    virtual void OpenPaidRevive() = 0;
    virtual void OpenExpeditionResultWithoutCancel() = 0;
    virtual void OpenZombieNestsResult() = 0;
};

}  // namespace game
