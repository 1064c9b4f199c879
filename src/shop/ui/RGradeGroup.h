#pragma once

#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "shop/ui/ShopDialogGroupWidget.h"

namespace game {

class IConfigsService;
class RGradeOfferWidget;

// The shop's R-grade crates: the best crate one or ten at a time, priced from the shop balance
// of its making.
class RGradeGroup final : public ShopDialogGroupWidget {
public:
    static constexpr const char* SINGLE_IDENTIFIER = "r_grade_single";
    static constexpr const char* TEN_IDENTIFIER = "r_grade_ten";

    engine::Ref<RGradeOfferWidget> offerWidget;

    static void Describe(engine::Schema<RGradeGroup>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGroup(IConfigsService& configsService);
    void UpdateView() override;
};

}  // namespace game
