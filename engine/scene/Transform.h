#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { World, Self };

// Position, rotation and scale of a game object relative to its parent, and the tree of
// children. Always its object's first component. World values are derived from the parent
// chain (lossy scale is the product of local scales, exact without skew); the world matrix is
// kept until the chain changes, since one pose is read many times a frame.
// UI rect transforms derive from it: the local pose is protected and every change to it or
// to the parent passes through OnPoseChanged.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override;

    Transform* Parent() const { return parent_; }
    Transform* Root() const;
    // Keeps the world pose when worldPositionStays, else keeps the local values. Refuses
    // (with an error) a parent inside this transform's own subtree or a destroyed parent.
    // nullptr makes the object a root of the scene it is in.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    Vector3 Position() const {
        return parent_ == nullptr ? localPosition_
                                  : parent_->WorldMatrix().MultiplyPoint3x4(localPosition_);
    }
    void SetPosition(const Vector3& position);
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& position);

    Quaternion Rotation() const {
        return parent_ == nullptr ? localRotation_ : parent_->Rotation() * localRotation_;
    }
    void SetRotation(const Quaternion& rotation);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);

    // Degrees, each wrapped to [0, 360).
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) {
        SetLocalRotation(Quaternion::Euler(degrees));
    }

    // Whether this transform's pose or parent, or any ancestor's, changed after the world's
    // pose version was at that value: a cache of world poses looks again only at those.
    bool PoseChangedSince(std::uint64_t poseVersion) const {
        for (const Transform* node = this; node != nullptr; node = node->parent_) {
            if (node->poseStamp_ > poseVersion) {
                return true;
            }
        }
        return false;
    }

    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale);
    Vector3 LossyScale() const;

    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // Local position zero, rotation identity, scale one.
    void ResetLocal();

    Vector3 Forward() const { return Rotation() * Vector3::forward; }
    void SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }
    Vector3 Up() const { return Rotation() * Vector3::up; }
    Vector3 Right() const { return Rotation() * Vector3::right; }

    // Rotates by degrees about an axis given in world space or in this transform's own space.
    void Rotate(const Vector3& axis, float degrees, Space relativeTo);

    Matrix4x4 LocalToWorldMatrix() const { return WorldMatrix(); }
    Matrix4x4 WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Rotation only: scale does not apply to directions.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    // Among the parent's children, or among the scene's roots for a root.
    int SiblingIndex() const;
    void SetSiblingIndex(int index);  // clamped to the valid range
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // This transform, then its descendants depth-first in sibling order.
    std::vector<Transform*> DepthFirst() const;
    // Children become roots of the scene, keeping their world pose.
    void DetachChildren();
    // A child by name, or a descendant by a "a/b/c" path of names; nullptr when absent.
    Transform* Find(std::string_view path) const;

protected:
    // Any change of the local pose or of the parent.
    virtual void OnPoseChanged() {}

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;

private:
    friend class World;
    friend class GameObject;

    // Counts the change for the world, then notifies the subclass.
    void PoseChanged();
    // The kept world matrix, worked out again when the chain changed; read in place, as
    // positions are read many times a frame.
    const Matrix4x4& WorldMatrix() const {
        return worldMatrixKnown_ && !PoseChangedSince(worldMatrixStamp_) ? worldMatrix_
                                                                         : UpdateWorldMatrix();
    }
    const Matrix4x4& UpdateWorldMatrix() const;

    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    // The world's pose version right after this transform's last change.
    std::uint64_t poseStamp_ = 0;
    // The world matrix as last worked out and the latest pose stamp up the chain then: it
    // holds until a transform of the chain changes.
    mutable Matrix4x4 worldMatrix_;
    mutable std::uint64_t worldMatrixStamp_ = 0;
    mutable bool worldMatrixKnown_ = false;
};

}  // namespace engine
