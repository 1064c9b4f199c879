#pragma once

namespace engine {
class GameObject;
}

namespace game {

enum class OfferTypeId : int;

// The HUD offer panel's entry for one running limited offer, as the panel sets it up.
class IExpandableOfferButton {
public:
    virtual ~IExpandableOfferButton() = default;
    // Binds the entry to the offer and refreshes it.
    virtual void Setup(OfferTypeId offerType) = 0;
    // Sorts the entry before every other one until it is disabled.
    virtual void SetAsFirstElement() = 0;
    // The part that shows the entry's picture; none when the template has none.
    virtual engine::GameObject* VisualObject() const = 0;
};

}  // namespace game
