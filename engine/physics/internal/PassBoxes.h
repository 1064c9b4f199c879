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
        return Reuse(&Kept::box, wrap, scratch, &WorkOutBox);
    }

    const Child& ChildOf(const btCollisionObjectWrapper& compoundWrap, Child& scratch) {
        return Reuse(&Kept::child, compoundWrap, scratch, &WorkOutChild);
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

    // The body's kept answer for this dispatch, worked out on its first ask.
    template <typename T>
    const T& Reuse(Part<T> Kept::*part, const btCollisionObjectWrapper& wrap, T& scratch,
                   T (*workOut)(const btCollisionObjectWrapper&)) {
        Kept* kept = Find(wrap);
        if (kept == nullptr) {
            return scratch = workOut(wrap);
        }
        Part<T>& held = kept->*part;
        if (!held.For(wrap, dispatch_)) {
            held.Keep(wrap, dispatch_, workOut(wrap));
        }
        return held.value;
    }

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
