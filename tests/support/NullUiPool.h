#pragma once

#include <string>

#include "assets/pools/IUiPool.h"

namespace test_support {

// A widget pool that has nothing: every take gives none and puts are ignored. Doubles
// override only what their test uses.
class NullUiPool : public game::IUiPool {
public:
    using Taken = engine::Task<engine::Component*>;

    Taken TakeByAddress(std::string, const game::ComponentKind&,
                        engine::CancellationToken) override {
        return Taken::FromResult(nullptr);
    }
    Taken TakeByReference(game::AssetReference, const game::ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    Taken TakeWidgetByAddress(std::string, engine::Transform&,
                              const game::ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    Taken TakeWidgetByReference(game::AssetReference, engine::Transform&,
                                const game::ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    Taken TakeSkinPreviewOf(game::SkinTypeId, const game::ComponentKind&) override {
        return Taken::FromResult(nullptr);
    }
    void PutComponent(engine::Component*) override {}
};

}  // namespace test_support
