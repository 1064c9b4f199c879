#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

// A page of a horizontal pagination. It counts while its own object is active; the pager shows
// the current one and hides the others.
class IHidableElement {
public:
    virtual ~IHidableElement() = default;
    // Its rectangle's width is the page width.
    virtual engine::Transform* PageTransform() const = 0;
    virtual engine::GameObject* PageObject() const = 0;
    virtual void Show(bool instant) = 0;
    virtual void Hide(bool instant) = 0;
};

}  // namespace game
