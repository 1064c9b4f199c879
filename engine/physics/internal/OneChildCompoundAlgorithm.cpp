/*
 * Collides a compound of one child against another shape by running the child's own algorithm,
 * with the boxes and the child's placement taken from PassBoxes. Register puts the create
 * functions in the dispatcher, and each one builds this algorithm for a compound that qualifies or
 * asks Bullet's saved function instead. A call to processCollision first checks the compound's
 * revision, then refreshes old contacts, tests the boxes and runs the child. Once bullet_ is set
 * it answers for the pair until this object is destroyed.
 */
#include "engine/physics/internal/OneChildCompoundAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>

namespace engine::physics_detail {
namespace {

// The dispatcher's pool holds algorithms no larger than Bullet's largest.
static_assert(sizeof(OneChildCompoundAlgorithm) <= sizeof(btCompoundCollisionAlgorithm));

// The cast is unchecked, so the wrapper must be the one on the compound's side, as the role picks
// it.
const btCompoundShape& CompoundOf(const btCollisionObjectWrapper* wrap) {
    return static_cast<const btCompoundShape&>(*wrap->getCollisionShape());
}

// Bullet asks the global pair callback about child pairs and this algorithm does not, so a pair
// made while one is set goes to Bullet.
bool OneChildNoTree(const btCollisionObjectWrapper* wrap) {
    const btCompoundShape& compound = CompoundOf(wrap);
    return compound.getDynamicAabbTree() == nullptr && compound.getNumChildShapes() == 1 &&
           gCompoundChildShapePairCallback == nullptr;
}

}  // namespace

OneChildCompoundAlgorithm::OneChildCompoundAlgorithm(
    const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1, Role role, btCollisionAlgorithmCreateFunc& bullet,
    PassBoxes& boxes)
    : btActivatingCollisionAlgorithm(info, body0, body1),
      bulletCreate_(bullet),
      boxes_(boxes),
      shared_(info.m_manifold),
      role_(role) {
    const btCollisionObjectWrapper* compoundWrap = role_.compoundSecond ? body1 : body0;
    const btCollisionObjectWrapper* otherWrap = role_.compoundSecond ? body0 : body1;
    // Noted so that processCollision can tell when child_ was chosen for children the compound no
    // longer has.
    revision_ = CompoundOf(compoundWrap).getUpdateRevision();
    FindChild(compoundWrap, otherWrap);
}

// At most one of the two is set: child_ is freed before bullet_ is made, and nothing fills it
// again after that.
OneChildCompoundAlgorithm::~OneChildCompoundAlgorithm() {
    Free(child_);
    Free(bullet_);
}

// Algorithms are built in place in the dispatcher's memory, so the destructor is run by hand and
// the memory handed back, not deleted. Clearing the pointer makes a second call harmless and tells
// ProcessChild that child_ must be found again.
void OneChildCompoundAlgorithm::Free(btCollisionAlgorithm*& algorithm) {
    if (algorithm != nullptr) {
        algorithm->~btCollisionAlgorithm();
        m_dispatcher->freeCollisionAlgorithm(algorithm);
        algorithm = nullptr;
    }
}

// As Bullet makes it ahead of the first overlap: placed at the compound's own transform.
void OneChildCompoundAlgorithm::FindChild(const btCollisionObjectWrapper* compoundWrap,
                                          const btCollisionObjectWrapper* otherWrap) {
    btCollisionObjectWrapper childWrap(compoundWrap, CompoundOf(compoundWrap).getChildShape(0),
                                       compoundWrap->getCollisionObject(),
                                       compoundWrap->getWorldTransform(), -1, 0);
    child_ =
        m_dispatcher->findAlgorithm(&childWrap, otherWrap, shared_, BT_CONTACT_POINT_ALGORITHMS);
}

void OneChildCompoundAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                                 const btCollisionObjectWrapper* body1,
                                                 const btDispatcherInfo& dispatchInfo,
                                                 btManifoldResult* result) {
    const btCollisionObjectWrapper* compoundWrap = role_.compoundSecond ? body1 : body0;
    const btCollisionObjectWrapper* otherWrap = role_.compoundSecond ? body0 : body1;
    const btCompoundShape& compound = CompoundOf(compoundWrap);
    // A new revision means child_ may have been picked for another shape. With revision_ at 5 and
    // the compound at 7, one child gets a fresh algorithm, while none or two hand the pair to
    // Bullet. With bullet_ set the revision is no longer compared here.
    if (bullet_ == nullptr && compound.getUpdateRevision() != revision_) {
        Free(child_);
        revision_ = compound.getUpdateRevision();
        if (compound.getNumChildShapes() == 1) {
            FindChild(compoundWrap, otherWrap);
        } else {
            // Bullet's algorithm gets the same shared manifold, and the bodies in their original
            // order, which is the order its create function was looked up for.
            btCollisionAlgorithmConstructionInfo info(m_dispatcher, 0);
            info.m_manifold = shared_;
            bullet_ = bulletCreate_.CreateCollisionAlgorithm(info, body0, body1);
        }
    }
    if (bullet_ != nullptr) {
        bullet_->processCollision(body0, body1, dispatchInfo, result);
        return;
    }
    // Runs even when the boxes turn out to be apart, so old contacts are still updated. It must
    // precede ProcessChild because it leaves the result without a manifold.
    RefreshChildManifolds(*result);

    // The answers may be references to these scratch values, so they have to live until the last
    // box test below.
    PassBoxes::Child childScratch;
    PassBoxes::Box otherScratch;
    const PassBoxes::Child& child = boxes_.ChildOf(*compoundWrap, childScratch);
    const PassBoxes::Box& other = boxes_.BoxOf(*otherWrap, otherScratch);
    const btScalar threshold = result->m_closestPointDistanceThreshold;
    const btVector3 extend(threshold, threshold, threshold);
    // Only the child's box grows, by the threshold on every side. With a threshold of 0.1, a child
    // ending at x = 1 and another body starting at 1.05 overlap here and are processed, yet their
    // bare boxes are apart, so child_ is dropped below.
    const bool overlaps =
        TestAabbAgainstAabb2(child.box.min - extend, child.box.max + extend, other.min, other.max);
    if (overlaps) {
        ProcessChild(compoundWrap, otherWrap, child.placement, dispatchInfo, *result);
    }
    // Bullet drops the child's algorithm, and its manifold, when the bare boxes part.
    if (child_ != nullptr && !(threshold == 0 ? overlaps
                                              : TestAabbAgainstAabb2(child.box.min, child.box.max,
                                                                     other.min, other.max))) {
        Free(child_);
    }
}

void OneChildCompoundAlgorithm::RefreshChildManifolds(btManifoldResult& result) {
    if (child_ == nullptr) {
        return;
    }
    // The list is a member so its storage serves later calls. It is emptied first because
    // manifolds are appended, and emptied again at the end so that it holds no pointer to a
    // manifold freed with child_.
    manifolds_.resize(0);
    child_->getAllContactManifolds(manifolds_);
    for (int i = 0; i < manifolds_.size(); ++i) {
        if (manifolds_[i]->getNumContacts() != 0) {
            // The result refreshes whichever manifold it currently holds, so each is lent to it in
            // turn and then taken away.
            result.setPersistentManifold(manifolds_[i]);
            result.refreshContactPoints();
            result.setPersistentManifold(nullptr);
        }
    }
    manifolds_.resize(0);
}

void OneChildCompoundAlgorithm::ProcessChild(const btCollisionObjectWrapper* compoundWrap,
                                             const btCollisionObjectWrapper* otherWrap,
                                             const btTransform& placement,
                                             const btDispatcherInfo& dispatchInfo,
                                             btManifoldResult& result) {
    const btCompoundShape& compound = CompoundOf(compoundWrap);
    btTransform preTransform = compound.getChildTransform(0);
    if (compoundWrap->m_preTransform != nullptr) {
        preTransform = preTransform * *compoundWrap->m_preTransform;
    }
    // This wrapper lives on the stack and is lent to the result below, so the result must have its
    // old wrapper back before the function returns.
    btCollisionObjectWrapper childWrap(compoundWrap, compound.getChildShape(0),
                                       compoundWrap->getCollisionObject(), placement, preTransform,
                                       -1, 0);
    // A closest-point result gets an algorithm of that kind for this call only.
    btCollisionAlgorithm* once = nullptr;
    if (result.m_closestPointDistanceThreshold > 0) {
        // It is given no shared manifold and child_ is left alone, so the contacts kept between
        // steps stay out of a closest-point call.
        once = m_dispatcher->findAlgorithm(&childWrap, otherWrap, nullptr,
                                           BT_CLOSEST_POINT_ALGORITHMS);
    } else if (child_ == nullptr) {
        child_ = m_dispatcher->findAlgorithm(&childWrap, otherWrap, shared_,
                                             BT_CONTACT_POINT_ALGORITHMS);
    }
    btCollisionAlgorithm* algorithm = once != nullptr ? once : child_;

    const btCollisionObject* object = compoundWrap->getCollisionObject();
    const btCollisionObjectWrapper* replaced = nullptr;
    // The compound's side in the result is found by its object, not by the role. Comparing again
    // after the call gives the same side, since childWrap carries the same object.
    if (result.getBody0Internal() == object) {
        replaced = result.getBody0Wrap();
        result.setBody0Wrap(&childWrap);
        result.setShapeIdentifiersA(-1, 0);
    } else {
        replaced = result.getBody1Wrap();
        result.setBody1Wrap(&childWrap);
        result.setShapeIdentifiersB(-1, 0);
    }
    algorithm->processCollision(&childWrap, otherWrap, dispatchInfo, &result);
    if (result.getBody0Internal() == object) {
        result.setBody0Wrap(replaced);
    } else {
        result.setBody1Wrap(replaced);
    }
    Free(once);
}

// Bullet's algorithm answers for itself whatever the role says; reportsManifolds only silences the
// child's manifolds.
void OneChildCompoundAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (bullet_ != nullptr) {
        bullet_->getAllContactManifolds(manifolds);
    } else if (role_.reportsManifolds && child_ != nullptr) {
        child_->getAllContactManifolds(manifolds);
    }
}

btCollisionAlgorithm* OneChildCompoundAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    // For two compounds the role leaves compoundSecond false, so only body0 is tested. The second
    // compound is then simply the other shape, with any number of children.
    if (!OneChildNoTree(role.compoundSecond ? body1 : body0)) {
        return bullet->CreateCollisionAlgorithm(info, body0, body1);
    }
    // Whoever destroys the algorithm must hand this memory back to the same dispatcher, as Free
    // does for a child.
    void* memory =
        info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(OneChildCompoundAlgorithm));
    return new (memory) OneChildCompoundAlgorithm(info, body0, body1, role, *bullet, *boxes);
}

// The dispatcher is given the addresses of the functions in create, and algorithms hold references
// to Bullet's functions and the boxes, so all of these must outlive them.
void OneChildCompoundAlgorithm::Register(LayerRuleDispatcher& dispatcher, CreateFuncs& create) {
    btCollisionConfiguration& configuration = *dispatcher.getCollisionConfiguration();
    const auto bulletFor = [&configuration](int first, int second) {
        return configuration.getCollisionAlgorithmCreateFunc(first, second);
    };
    // The box stands in for the other shapes here: the loop below replaces the entries where
    // Bullet uses this same function.
    create.compoundFirst.bullet = bulletFor(COMPOUND_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE);
    create.compoundSecond.bullet = bulletFor(BOX_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE);
    create.compoundSecond.role.compoundSecond = true;
    create.bothCompound.bullet = bulletFor(COMPOUND_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE);
    create.bothCompound.role.reportsManifolds = false;
    for (CreateFunc* each : {&create.compoundFirst, &create.compoundSecond, &create.bothCompound}) {
        each->boxes = &dispatcher.Boxes();
    }
    for (int other = 0; other < MAX_BROADPHASE_COLLISION_TYPES; ++other) {
        // The comparison reads the configuration while registering changes the dispatcher, so
        // earlier rounds do not affect later ones. A type for which Bullet has a different
        // function keeps it.
        if (bulletFor(COMPOUND_SHAPE_PROXYTYPE, other) == create.compoundFirst.bullet) {
            dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, other,
                                                   &create.compoundFirst);
        }
        if (bulletFor(other, COMPOUND_SHAPE_PROXYTYPE) == create.compoundSecond.bullet) {
            dispatcher.registerCollisionCreateFunc(other, COMPOUND_SHAPE_PROXYTYPE,
                                                   &create.compoundSecond);
        }
    }
    // Comes after the loop so that this entry stands whatever the loop registered for two
    // compounds.
    dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, COMPOUND_SHAPE_PROXYTYPE,
                                           &create.bothCompound);
}

}  // namespace engine::physics_detail
