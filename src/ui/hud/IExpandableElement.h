#pragma once

namespace engine {
class Transform;
}

namespace game {

// One entry of a HUD side panel. Only active elements count, show and size the panel; they
// sort by ascending Order.
class IExpandableElement {
public:
    virtual ~IExpandableElement() = default;
    virtual engine::Transform* ElementTransform() const = 0;
    virtual int Order() const = 0;
    virtual void SetOrder(int order) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetIsActive(bool active) = 0;
    virtual void UpdateView() = 0;
    virtual void OnOpen() = 0;
    virtual void OnClose() = 0;
};

// An element that asks for attention while its collapsed panel hides it.
class IExpandableNotification {
public:
    virtual ~IExpandableNotification() = default;
    virtual bool IsNotificationActive() const = 0;
};

enum class AlignmentTypeId : int { Unknown = 0, Horizontal = 1, Vertical = 2 };

}  // namespace game
