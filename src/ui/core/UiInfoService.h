#pragma once

#include <utility>
#include <vector>

#include "engine/di/Declarations.h"
#include "ui/core/IUiInfoService.h"

namespace game {

// The table itself: 139 rows built once in the constructor, never changed afterwards.
class UiInfoService : public IUiInfoService {
public:
    using Contracts = engine::Contracts<IUiInfoService>;

    UiInfoService();
    // Another table with the same searches, for tools and tests.
    explicit UiInfoService(std::vector<UiElementInfo> infos) : infos_(std::move(infos)) {}

    const std::vector<UiElementInfo>& Infos() const override { return infos_; }
    std::string AddressOf(std::string_view typeName) const override;
    int OrderOf(std::string_view typeName) const override;

    // The index of the first row for exactly T; 0 when it has none.
    template <typename T>
    int GetUiElementOrder() const {
        return OrderOf(engine::TypeName<T>());
    }
    using IUiInfoService::GetUiElementOrder;

private:
    std::vector<UiElementInfo> infos_;
};

}  // namespace game
