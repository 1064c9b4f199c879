/*
 * Holds the tree of transforms and converts poses between local and world space. Setters taking
 * world values turn them into local ones through the parent and pass them to the local setters,
 * which store the value and then call PoseChanged. That stamps the node with a new pose version
 * from the World, and world matrices are rebuilt lazily when a stamp up the parent chain is newer
 * than the one they were built with. Reparenting relinks the node first and works out its new
 * local pose afterwards.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {

namespace {

// Negative zero compares equal to 0.0f as well, so neither zero yields infinity or NaN; a tiny
// non-zero divisor still divides normally.
float SafeDivide(float value, float by) {
    return by == 0.0f ? 0.0f : value / by;
}

Vector3 SafeDivide(const Vector3& value, const Vector3& by) {
    return {SafeDivide(value.x, by.x), SafeDivide(value.y, by.y), SafeDivide(value.z, by.z)};
}

void DepthFirstInto(Transform* node, std::vector<Transform*>& out) {
    out.push_back(node);
    for (int i = 0; i < node->ChildCount(); ++i) {
        DepthFirstInto(node->GetChild(i), out);
    }
}

}  // namespace

Transform::~Transform() = default;

// The stamp comes before the hook, so an override that reads its world matrix gets a rebuilt one.
// Descendants are not touched: they find the newer stamp when they walk up their parents.
void Transform::PoseChanged() {
    poseStamp_ = GetWorld().BumpPoseVersion();
    OnPoseChanged();
}

Transform* Transform::Root() const {
    const Transform* node = this;
    while (node->parent_ != nullptr) {
        node = node->parent_;
    }
    return const_cast<Transform*>(node);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* node = this; node != nullptr; node = node->parent_) {
        if (node == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || Destroyed()) {
        return;
    }
    // IsChildOf is true for the node itself too, so this also refuses self-parenting. A loop in
    // the parent chain would make the walks up the tree, such as Root, run forever.
    if (parent != nullptr && (parent->Destroyed() || parent->IsChildOf(*this))) {
        log::Error("Transform '" + Name() + "': refused parent '" + parent->Name() +
                   (parent->Destroyed() ? "' (destroyed)" : "' (inside its own subtree)"));
        return;
    }
    // Read before any link changes, because these getters go through parent_ and would afterwards
    // answer for the new parent.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    World& world = GetWorld();
    GameObject& object = *gameObject();
    Scene* scene = object.GetScene();
    world.Unlink(object);
    parent_ = parent;
    if (parent != nullptr) {
        parent->children_.push_back(this);
        // A child belongs to its parent's scene, so parenting across scenes takes the subtree
        // along; with no parent the scene stays as it was.
        scene = parent->gameObject()->GetScene();
    } else {
        scene->roots_.push_back(&object);
    }
    world.SetSceneRecursive(object, scene);

    // The fields are written directly so that OnPoseChanged fires once, below. Example: world
    // position x = 5 and scale 1 under an unrotated root at x = 2 with scale 2 give local x = (5 -
    // 2) / 2 = 1.5 and local scale 0.5.
    if (worldPositionStays) {
        const bool rooted = parent == nullptr;
        localPosition_ = rooted ? worldPosition : parent->InverseTransformPoint(worldPosition);
        localRotation_ =
            rooted ? worldRotation : Quaternion::Inverse(parent->Rotation()) * worldRotation;
        localScale_ = rooted ? worldScale : SafeDivide(worldScale, parent->LossyScale());
    }
    // Needed even when the local values were kept, since a new parent alone changes the world
    // pose.
    PoseChanged();
    world.NotifyParentChanged(object);
    world.RefreshActivation(object);
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(parent_ == nullptr ? position : parent_->InverseTransformPoint(position));
}

void Transform::SetLocalPosition(const Vector3& position) {
    localPosition_ = position;
    PoseChanged();
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(parent_ == nullptr ? rotation
                                        : Quaternion::Inverse(parent_->Rotation()) * rotation);
}

// Kept at unit length, so rounding errors from repeated Rotate calls do not build up into a
// rotation that also scales.
void Transform::SetLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation.Normalized();
    PoseChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
    localScale_ = scale;
    PoseChanged();
}

// The diagonal of the world matrix with the world rotation taken out.
Vector3 Transform::LossyScale() const {
    if (parent_ == nullptr) {
        return localScale_;
    }
    // Reading each axis's own component instead of the vector's length keeps the sign of a
    // mirrored axis. Parent scale 2 and local scale -3 on x, unrotated, give -6.
    const Matrix4x4 world = LocalToWorldMatrix();
    const Quaternion unrotate = Quaternion::Inverse(Rotation());
    return {(unrotate * world.MultiplyVector(Vector3::right)).x,
            (unrotate * world.MultiplyVector(Vector3::up)).y,
            (unrotate * world.MultiplyVector(Vector3::forward)).z};
}

// Both conversions depend on the parent alone, so neither step disturbs the other; OnPoseChanged
// runs once for each.
void Transform::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetRotation(rotation);
    SetPosition(position);
}

void Transform::ResetLocal() {
    localPosition_ = Vector3::zero;
    localRotation_ = Quaternion::identity;
    localScale_ = Vector3::one;
    PoseChanged();
}

void Transform::Rotate(const Vector3& axis, float degrees, Space relativeTo) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    // Multiplying on the right turns about the node's own axes, multiplying the world rotation on
    // the left turns about the world's.
    if (relativeTo == Space::Self) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

const Matrix4x4& Transform::UpdateWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (parent_ == nullptr) {
        worldMatrix_ = local;
        worldMatrixStamp_ = poseStamp_;
    } else {
        // WorldMatrix() must run before the parent's stamp is read, as it may refresh that stamp.
        // With an own stamp of 3 and a parent's of 7 this matrix is stamped 7, and a grandparent
        // moved later at version 9 makes it stale.
        worldMatrix_ = parent_->WorldMatrix() * local;
        worldMatrixStamp_ = std::max(poseStamp_, parent_->worldMatrixStamp_);
    }
    worldMatrixKnown_ = true;
    return worldMatrix_;
}

Vector3 Transform::TransformPoint(const Vector3& point) const {
    return WorldMatrix().MultiplyPoint3x4(point);
}

// Undone parent by parent so a zero scale gives zero instead of a singular inverse.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    // The recursion undoes the root first and this node last; within a node, translation, rotation
    // and scale are undone in the reverse of the order TRS applies them.
    const Vector3 inParent = parent_ == nullptr ? point : parent_->InverseTransformPoint(point);
    return SafeDivide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_),
                      localScale_);
}

Vector3 Transform::TransformDirection(const Vector3& direction) const {
    return Rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        log::Error("Transform '" + Name() + "': child index " + std::to_string(index) +
                   " out of range");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

namespace {

template <typename T>
int IndexIn(const std::vector<T*>& list, const T* item) {
    const auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// The index counts in the list after the item is taken out, so it is the item's final place:
// moving A to 2 in A B C D gives B C A D. An index equal to the shortened size appends, and an
// item not in the list changes nothing.
template <typename T>
void MoveTo(std::vector<T*>& list, T* item, int index) {
    const int from = IndexIn(list, item);
    if (from < 0) {
        return;
    }
    list.erase(list.begin() + from);
    const int to = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + to, item);
}

}  // namespace

int Transform::SiblingIndex() const {
    if (parent_ != nullptr) {
        return IndexIn(parent_->children_, this);
    }
    const Scene* scene = gameObject()->GetScene();
    return scene == nullptr ? 0
                            : IndexIn(scene->roots_, static_cast<const GameObject*>(gameObject()));
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ != nullptr) {
        MoveTo(parent_->children_, this, index);
    } else if (Scene* scene = gameObject()->GetScene()) {
        MoveTo(scene->roots_, gameObject(), index);
    }
}

void Transform::SetAsLastSibling() {
    // MoveTo clamps this to the end of the list.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

std::vector<Transform*> Transform::DepthFirst() const {
    std::vector<Transform*> nodes;
    DepthFirstInto(const_cast<Transform*>(this), nodes);
    return nodes;
}

void Transform::DetachChildren() {
    // A copy, because SetParent takes each child out of children_ during the walk.
    const std::vector<Transform*> children = children_;
    for (Transform* child : children) {
        child->SetParent(nullptr, true);
    }
}

// For "a/b" the first round looks for "a" and leaves "b" for the next. The first child with a
// matching name is taken without going back, so with two children "a" only the first is searched
// for "b". An empty path ends at this node itself and gives nullptr.
Transform* Transform::Find(std::string_view path) const {
    const Transform* node = this;
    while (node != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : node->children_) {
            if (child->Name() == name) {
                next = child;
                break;
            }
        }
        node = next;
    }
    return const_cast<Transform*>(node == this ? nullptr : node);
}

}  // namespace engine
