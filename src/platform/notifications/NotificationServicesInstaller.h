#pragma once

#include "foundation/binding/PlainAbstractInstaller.h"

namespace game {

// The completion toasts' watchers, each a single instance under its interfaces: the tool
// upgrade, the garage, the trader, the train and the scavengers.
class NotificationServicesInstaller final : public PlainAbstractInstaller {
public:
    using PlainAbstractInstaller::PlainAbstractInstaller;
    void InstallBindings() override;
};

}  // namespace game
