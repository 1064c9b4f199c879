#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"
#include "ui/core/Widget.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class Button;
class IUiPool;
class PaginationBubble;

// Page dots with previous and next buttons, for offers that sell one product per page. The
// buttons show only where there is a page to go to; the dots come from the widget pool.
class OfferPaginationWidget final : public Widget {
public:
    engine::Ref<Button> previousButton;      // set in the template
    engine::Ref<Button> nextButton;          // set in the template
    engine::Ref<engine::Transform> content;  // optional: the dots' parent, else this object

    engine::Event<int> OnPageChanged;

    static void Describe(engine::Schema<OfferPaginationWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiPool& uiPool);

    engine::Task<void> Setup(int pages);
    void SetPage(int index);
    // Back to the first page without rebuilding or telling anyone.
    void ResetNavigation() { currentIndex_ = 0; }
    void Next();
    void Previous();

    int Pages() const { return pages_; }
    int CurrentIndex() const { return currentIndex_; }
    const std::vector<PaginationBubble*>& Bubbles() const { return paginationBubbles_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Task<void> UpdateNavigation();

    IUiPool* uiPool_ = nullptr;
    int pages_ = 0;
    int currentIndex_ = 0;
    std::vector<PaginationBubble*> paginationBubbles_;
    engine::SubscriptionId nextClick_ = 0;
    engine::SubscriptionId previousClick_ = 0;
};

}  // namespace game
