#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::physics_detail {

// Each body's boxes for one dispatch of the step's pairs. A body meets several others in a
// dispatch, while its pose and shape cannot change until the next, so each of its boxes is
// worked out once, by the shape's own method, and handed to every pair after. A body is found
// through the slot its third user index holds while it has pairs (IndexedPairCache); outside a
// dispatch, and for a part of a body, the box is worked out on every call, into `scratch`.
// An answer stays put until the next dispatch.
class PassBoxes {
public:
    struct Box {
        btVector3 min;
        btVector3 max;
    };
    // The child of a one-child compound where it sits in the world, and its box.
    struct Child {
        btTransform placement;
        Box box;
    };

    const Box& BoxOf(const btCollisionObjectWrapper& wrap, Box& scratch) {
        Kept* kept = Find(wrap);
        if (kept == nullptr) {
            return scratch = WorkOutBox(wrap);
        }
        if (!kept->box.For(wrap, dispatch_)) {
            kept->box.Keep(wrap, dispatch_, WorkOutBox(wrap));
        }
        return kept->box.value;
    }

    const Child& ChildOf(const btCollisionObjectWrapper& compoundWrap, Child& scratch) {
        Kept* kept = Find(compoundWrap);
        if (kept == nullptr) {
            return scratch = WorkOutChild(compoundWrap);
        }
        if (!kept->child.For(compoundWrap, dispatch_)) {
            kept->child.Keep(compoundWrap, dispatch_, WorkOutChild(compoundWrap));
        }
        return kept->child.value;
    }

    // Marks a dispatch while it lives: the boxes kept from the one before are stale.
    class Dispatch {
    public:
        explicit Dispatch(PassBoxes& boxes) : boxes_(boxes) {
            ++boxes_.dispatch_;
            boxes_.dispatching_ = true;
        }
        ~Dispatch() { boxes_.dispatching_ = false; }
        Dispatch(const Dispatch&) = delete;
        Dispatch& operator=(const Dispatch&) = delete;

    private:
        PassBoxes& boxes_;
    };

private:
    template <typename T>
    struct Part {
        bool For(const btCollisionObjectWrapper& wrap, std::uint64_t dispatch) const {
            return object == wrap.getCollisionObject() && kept == dispatch;
        }
        void Keep(const btCollisionObjectWrapper& wrap, std::uint64_t dispatch, const T& worked) {
            object = wrap.getCollisionObject();
            kept = dispatch;
            value = worked;
        }

        const btCollisionObject* object = nullptr;
        std::uint64_t kept = 0;
        T value;
    };
    struct Kept {
        Part<Box> box;
        Part<Child> child;
    };
    // Slots come in blocks that never move, so an answer outlives a later slot's first use.
    static constexpr std::size_t kBlock = 64;
    using Block = std::array<Kept, kBlock>;

    static Box WorkOutBox(const btCollisionObjectWrapper& wrap);
    static Child WorkOutChild(const btCollisionObjectWrapper& compoundWrap);

    // The body's slot when the wrapper stands for the whole body in a dispatch.
    Kept* Find(const btCollisionObjectWrapper& wrap) {
        const btCollisionObject* object = wrap.getCollisionObject();
        const int slot = object->getUserIndex3();
        if (!dispatching_ || slot < 0 || wrap.m_parent != nullptr ||
            wrap.getCollisionShape() != object->getCollisionShape() ||
            &wrap.getWorldTransform() != &object->getWorldTransform()) {
            return nullptr;
        }
        const auto at = static_cast<std::size_t>(slot);
        const std::size_t block = at / kBlock;
        if (block >= blocks_.size()) {
            Grow(block);
        }
        return &(*blocks_[block])[at % kBlock];
    }
    void Grow(std::size_t block);

    std::vector<std::unique_ptr<Block>> blocks_;
    std::uint64_t dispatch_ = 0;
    bool dispatching_ = false;
};

}  // namespace engine::physics_detail
