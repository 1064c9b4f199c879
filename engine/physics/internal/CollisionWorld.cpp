#include "engine/physics/internal/CollisionWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/Dispatch.h"
#include "engine/physics/internal/Primitives.h"
#include "engine/physics/internal/ProxyNeighbours.h"
#include "engine/physics/internal/QueryCollectors.h"
#include "engine/physics/internal/ShapeFactory.h"
#include "engine/physics/internal/SureTouch.h"
#include "engine/scene/World.h"

namespace engine::physics_detail {
namespace {

constexpr int kSolverIterations = 10;

bool Same(const Vector3& a, const Vector3& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z;
}

bool Same(const Quaternion& a, const Quaternion& b) {
    return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}

// A turning transform chain leaves float noise in a lossy scale of one. Rebuilding the body for
// it would drop its pairs and contact points every step.
bool SameScale(const Vector3& a, const Vector3& b) {
    constexpr float kNoise = 1e-5f;
    const auto near = [](float x, float y) {
        return std::abs(x - y) <= kNoise * std::max(std::abs(x), std::abs(y));
    };
    // Finite first: an infinite scale would be near any other.
    return Finite(a) && near(a.x, b.x) && near(a.y, b.y) && near(a.z, b.z);
}

// A chain this short whose local scales are all exactly one has a lossy scale of one but for the
// rounding of its rotations, a few millionths at most: inside SameScale's noise, so a body built
// at such a scale keeps it while the chain keeps its unit scales.
constexpr int kUnitChainDepth = 4;
constexpr float kUnitScaleRounding = 2e-6f;

bool NearOne(const Vector3& scale) {
    const auto near = [](float x) { return std::abs(x - 1.0f) <= kUnitScaleRounding; };
    return near(scale.x) && near(scale.y) && near(scale.z);
}

bool UnitScaleChain(const Transform& transform) {
    int depth = 0;
    for (const Transform* node = &transform; node != nullptr; node = node->Parent()) {
        if (++depth > kUnitChainDepth || !Same(node->LocalScale(), Vector3::one)) {
            return false;
        }
    }
    return true;
}

// The object's box at a pose, widened by the contact margin as Bullet widens it.
void MarginBox(const btCollisionObject& object, const btTransform& pose, btVector3& min,
               btVector3& max) {
    object.getCollisionShape()->getAabb(pose, min, max);
    const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold,
                              gContactBreakingThreshold);
    min -= threshold;
    max += threshold;
}

// Bullet refuses a moving object's box this large as overflowing.
bool Sound(const btVector3& min, const btVector3& max) {
    return (max - min).length2() < btScalar(1e12);
}

// Bullet's box update for a body just placed, whose last-step pose (for a free body) is the
// same as its pose: Bullet would work out the same box twice. Boxes Bullet refuses as
// overflowing go through Bullet itself. Whether the box set is the one worked out here.
bool UpdatePlacedAabb(btCollisionWorld& world, btCollisionObject& object) {
    btVector3 min;
    btVector3 max;
    MarginBox(object, object.getWorldTransform(), min, max);
    if (Sound(min, max)) {
        world.getBroadphase()->setAabb(object.getBroadphaseHandle(), min, max,
                                       world.getDispatcher());
        return true;
    }
    world.updateSingleAabb(&object);
    return false;
}

// Drag as a per-second exponential decay, the form Bullet's damping takes.
float Damping(float drag) {
    return 1.0f - std::exp(-drag);
}

void ByFractionThenId(std::vector<RawHit>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RawHit& a, const RawHit& b) {
        return a.fraction != b.fraction ? a.fraction < b.fraction : a.body->Id() < b.body->Id();
    });
}

void ByIdOnce(std::vector<ColliderBody*>& bodies) {
    std::sort(bodies.begin(), bodies.end(),
              [](const ColliderBody* a, const ColliderBody* b) { return a->Id() < b->Id(); });
    bodies.erase(std::unique(bodies.begin(), bodies.end()), bodies.end());
}

// The collider's transform, reached without a call: the sync asks for it of every body.
Transform& TransformOf(const ColliderBody& body) {
    return *body.collider->gameObject()->transform();
}

float SmallestHalfExtent(const btCollisionShape& shape) {
    btVector3 min;
    btVector3 max;
    shape.getAabb(btTransform::getIdentity(), min, max);
    const btVector3 half = (max - min) * 0.5f;
    return std::min({half.x(), half.y(), half.z()});
}

}  // namespace

bool ColliderBody::Dynamic() const {
    return rigidbody != nullptr && !rigidbody->IsKinematic();
}

bool QueryFilter::Accepts(const btCollisionObject* object) const {
    const ColliderBody* body = BodyOf(object);
    if (body == nullptr || object == ignore) {
        return false;
    }
    if (body->Trigger() && triggers == QueryTriggers::Ignore) {
        return false;
    }
    // A filter of every layer takes an object on any of them (0..31): its layer is a trip to
    // its game object, asked of every pair a trigger meets.
    if (mask == kAllLayers && (triggerLayers == kAllLayers || !body->Trigger())) {
        return true;
    }
    const LayerMask layer = LayerBit(body->collider->gameObject()->Layer());
    if (body->Trigger() && (triggerLayers & layer) == 0) {
        return false;
    }
    return (mask & layer) != 0;
}

btDefaultCollisionConstructionInfo CollisionWorld::PoolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 1;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 1;
    return info;
}

CollisionWorld::CollisionWorld(World& world) : world_(world) {
    SphereCapsuleAlgorithm::Register(dispatcher_, sphereCapsule_);
    OneChildCompoundAlgorithm::Register(dispatcher_, compounds_);
    dynamics_.setGravity(gravity_);
    dynamics_.getSolverInfo().m_numIterations = kSolverIterations;
    dynamics_.getSolverInfo().m_solverMode &= ~SOLVER_RANDMIZE_ORDER;
}

CollisionWorld::~CollisionWorld() {
    while (!bodies_.empty()) {
        Remove(*bodies_.back()->collider);
    }
}

void CollisionWorld::Add(Collider& collider) {
    if (collider.body_ != nullptr) {
        return;
    }
    auto body = std::make_unique<ColliderBody>();
    body->collider = &collider;
    auto* rigidbody = collider.GetComponent<Rigidbody>();
    const bool moves = rigidbody != nullptr && rigidbody->IsActiveAndEnabled() &&
                       rigidbody->body_ == nullptr &&
                       collider.GetComponent<Collider>() == &collider &&
                       dynamic_cast<CharacterController*>(&collider) == nullptr;
    if (moves) {
        body->rigidbody = rigidbody;
        rigidbody->body_ = body.get();
    }
    collider.world_ = this;
    collider.body_ = body.get();
    transforms_.push_back(&TransformOf(*body));
    ++outOfWorld_;
    bodies_.push_back(std::move(body));
    Build(*bodies_.back());
}

void CollisionWorld::Remove(Collider& collider) {
    ColliderBody* body = collider.body_;
    if (body == nullptr) {
        return;
    }
    Unplace(*body);
    SaveMotion(*body);
    if (body->rigidbody != nullptr) {
        body->rigidbody->body_ = nullptr;
    }
    triggers_.Forget(collider.Id());
    contacts_.Forget(collider.Id());
    collider.body_ = nullptr;
    collider.world_ = nullptr;
    const auto at = std::find_if(bodies_.begin(), bodies_.end(),
                                 [body](const auto& entry) { return entry.get() == body; });
    transforms_.erase(transforms_.begin() + (at - bodies_.begin()));
    bodies_.erase(at);
    --outOfWorld_;
}

void CollisionWorld::Rebuild(Collider& collider) {
    if (collider.body_ != nullptr) {
        Build(*collider.body_);
    }
}

void CollisionWorld::Attach(Rigidbody& rigidbody) {
    auto* collider = rigidbody.GetComponent<Collider>();
    if (collider == nullptr || collider->body_ == nullptr || rigidbody.body_ != nullptr ||
        dynamic_cast<CharacterController*>(collider) != nullptr) {
        return;
    }
    collider->body_->rigidbody = &rigidbody;
    rigidbody.body_ = collider->body_;
    Build(*collider->body_);
}

void CollisionWorld::Detach(Rigidbody& rigidbody) {
    ColliderBody* body = rigidbody.body_;
    if (body == nullptr) {
        return;
    }
    SaveMotion(*body);
    body->rigidbody = nullptr;
    rigidbody.body_ = nullptr;
    body->massOffset = Vector3::zero;
    Build(*body);
}

void CollisionWorld::Sync() {
    const std::uint64_t version = world_.PoseVersion();
    if (version == syncedVersion_) {
        return;
    }
    // Only a body whose transform chain changed can have moved, and not by the step's own
    // write-back alone; one left out of the world tries again at every change, as it may be
    // placeable now. A chain unchanged since the last sync is unchanged since a later write-back.
    const bool first = syncedVersion_ == kNeverSynced;
    const std::uint64_t synced = syncedVersion_;
    // Placing a body adds or removes none.
    const std::size_t count = bodies_.size();
    const Transform* const* transforms = transforms_.data();
    for (std::size_t i = 0; i < count; ++i) {
        const bool changed = first || transforms[i]->PoseChangedSince(synced);
        if (!changed && outOfWorld_ == 0) {
            continue;
        }
        ColliderBody& body = *bodies_[i];
        if (first || !body.inWorld ||
            (changed && (body.writtenBackVersion <= synced ||
                         transforms[i]->PoseChangedSince(body.writtenBackVersion)))) {
            Place(body);
        }
    }
    syncedVersion_ = version;
}

void CollisionWorld::Refuse(ColliderBody& body, const std::string& problem) {
    Unplace(body);
    if (!body.refused) {
        log::Error("Physics: the collider of '" + body.collider->Name() +
                   "' is left out of the collision world: " + problem);
    }
    body.refused = true;
}

CollisionWorld::Pose CollisionWorld::PoseOf(const Transform& transform) {
    return {transform.Position(), transform.Rotation(), transform.LossyScale()};
}

void CollisionWorld::Build(ColliderBody& body) {
    Build(body, PoseOf(*body.collider->transform()));
}

void CollisionWorld::Build(ColliderBody& body, const Pose& pose) {
    body.colliderId = body.collider->Id();
    body.trigger = body.collider->IsTrigger();
    triggers_.Built(*this, body);
    // Bullet takes a kinematic body's velocity from its move since the last step: a rebuilt one
    // keeps the pose it ended that step with, or it would push others as a still body. One left
    // out of the world has no such step.
    const btRigidBody* old = body.Rigid();
    const bool kinematicBefore = body.inWorld && old != nullptr && old->isKinematicObject();
    const btTransform lastStepPose =
        kinematicBefore ? old->getInterpolationWorldTransform() : btTransform::getIdentity();
    Unplace(body);
    SaveMotion(body);
    body.position = pose.position;
    body.rotation = pose.rotation;
    body.scale = pose.scale;
    // Bullet first boxes a new object without the contact margin.
    body.boxAtPose = false;
    if (!Finite(body.position) || !Finite(body.rotation)) {
        Refuse(body, "its position or rotation is not finite");
        return;
    }
    std::string problem;
    const ColliderShape spec = body.collider->Shape();
    auto shape = MakeShape(spec, body.scale, problem);
    if (shape == nullptr) {
        Refuse(body, problem);
        return;
    }
    const Vector3 center = ScaledCenter(spec, body.scale);
    body.object.reset();
    body.compound.reset();
    body.shape = std::move(shape);
    if (Rigidbody* rigidbody = body.rigidbody) {
        body.massOffset = Vector3::Scale(rigidbody->CenterOfMass(), body.scale);
        // Bullet sweeps (against tunnelling) only convex shapes: the shape goes in a compound
        // only when it sits off the centre of mass.
        const Vector3 offset = center - body.massOffset;
        btCollisionShape* moved = body.shape.get();
        if (!Same(offset, Vector3::zero)) {
            body.compound = std::make_unique<btCompoundShape>(false);
            body.compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBullet(offset)),
                                         body.shape.get());
            moved = body.compound.get();
        }
        const float mass = rigidbody->IsKinematic() ? 0.0f : rigidbody->Mass();
        btVector3 inertia(0.0f, 0.0f, 0.0f);
        if (mass > 0.0f) {
            body.shape->calculateLocalInertia(mass, inertia);
        }
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, moved, inertia);
        info.m_startWorldTransform =
            ToBullet(body.position + body.rotation * body.massOffset, body.rotation);
        info.m_linearDamping = Damping(rigidbody->Drag());
        info.m_angularDamping = Damping(rigidbody->AngularDrag());
        auto rigid = std::make_unique<btRigidBody>(info);
        rigid->setFlags(rigid->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid->setGravity(rigidbody->UseGravity() ? gravity_ : btVector3(0.0f, 0.0f, 0.0f));
        if (rigidbody->IsKinematic()) {
            rigid->setCollisionFlags(rigid->getCollisionFlags() |
                                     btCollisionObject::CF_KINEMATIC_OBJECT);
            rigid->setActivationState(DISABLE_DEACTIVATION);
            if (kinematicBefore) {
                rigid->setInterpolationWorldTransform(lastStepPose);
            }
        } else {
            rigid->setLinearVelocity(ToBullet(rigidbody->Velocity()));
            if (rigidbody->FreezesRotation()) {
                // Contacts and pushes move it but never turn it: its owner turns it.
                rigid->setAngularFactor(0.0f);
            } else {
                rigid->setAngularVelocity(ToBullet(rigidbody->AngularVelocity()));
            }
            // Swept motion against tunnelling, for bodies moving more than half their size.
            const float smallest = SmallestHalfExtent(*body.shape);
            rigid->setCcdMotionThreshold(smallest * 0.5f);
            rigid->setCcdSweptSphereRadius(smallest * 0.8f);
        }
        body.object = std::move(rigid);
    } else {
        body.object = std::make_unique<btCollisionObject>();
        body.object->setCollisionShape(body.shape.get());
        body.object->setWorldTransform(
            ToBullet(body.position + body.rotation * center, body.rotation));
        const bool controller = dynamic_cast<CharacterController*>(body.collider) != nullptr;
        body.object->setCollisionFlags(controller ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                  : btCollisionObject::CF_STATIC_OBJECT);
        if (controller) {
            body.object->setActivationState(DISABLE_DEACTIVATION);
        }
    }
    if (body.collider->IsTrigger()) {
        body.object->setCollisionFlags(body.object->getCollisionFlags() |
                                       btCollisionObject::CF_NO_CONTACT_RESPONSE);
    }
    body.object->setUserPointer(&body);
    if (auto* rigid = body.Rigid()) {
        dynamics_.addRigidBody(rigid);
    } else {
        dynamics_.addCollisionObject(
            body.object.get(), btBroadphaseProxy::StaticFilter,
            btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
    }
    SetInWorld(body, true);
    body.refused = false;
}

void CollisionWorld::Place(ColliderBody& body) {
    const Transform& transform = TransformOf(body);
    // The lossy scale costs more than the rest of a move, and most moving bodies sit in a chain
    // of unit scales: it is worked out only when it may have changed.
    const bool scaleKept = body.inWorld && NearOne(body.scale) && UnitScaleChain(transform);
    const Pose pose = scaleKept ? Pose{transform.Position(), transform.Rotation(), body.scale}
                                : PoseOf(transform);
    const auto& [position, rotation, scale] = pose;
    const bool sameScale = scaleKept || SameScale(scale, body.scale);
    if (Same(position, body.position) && Same(rotation, body.rotation) && sameScale &&
        body.inWorld) {
        return;
    }
    if (!body.inWorld || !sameScale || !Finite(position) || !Finite(rotation)) {
        Build(body, scaleKept ? PoseOf(transform) : pose);
        return;
    }
    body.position = position;
    body.rotation = rotation;
    btRigidBody* rigid = body.Rigid();
    if (rigid != nullptr) {
        const btTransform pose = ToBullet(position + rotation * body.massOffset, rotation);
        rigid->setWorldTransform(pose);
        if (!rigid->isKinematicObject()) {
            rigid->setInterpolationWorldTransform(pose);
            rigid->activate(true);
        }
    } else {
        const Vector3 center = ScaledCenter(body.collider->Shape(), body.scale);
        body.object->setWorldTransform(ToBullet(position + rotation * center, rotation));
    }
    body.boxAtPose = UpdatePlacedAabb(dynamics_, *body.object);
}

void CollisionWorld::SteppedWorld::updateAabbs() {
    for (int i = 0; i < m_collisionObjects.size(); ++i) {
        btCollisionObject* object = m_collisionObjects[i];
        if (!m_forceUpdateAllAabbs && !object->isActive()) {
            continue;
        }
        ColliderBody& body = *BodyOf(object);
        if (!body.boxAtPose) {
            updateSingleAabb(object);
            // Bullet sets a static body's box however large; a kinematic one's only when sound.
            body.boxAtPose = object->isStaticObject();
            continue;
        }
        btBroadphaseProxy* proxy = object->getBroadphaseHandle();
        btVector3 min = proxy->m_aabbMin;
        btVector3 max = proxy->m_aabbMax;
        if (!object->isStaticOrKinematicObject()) {
            // A free body placed since the last step: Bullet adds the box at the pose it is
            // predicted to reach, and the step moves it.
            body.boxAtPose = false;
            if (getDispatchInfo().m_useContinuous &&
                object->getInternalType() == btCollisionObject::CO_RIGID_BODY) {
                btVector3 predictedMin;
                btVector3 predictedMax;
                MarginBox(*object, object->getInterpolationWorldTransform(), predictedMin,
                          predictedMax);
                min.setMin(predictedMin);
                max.setMax(predictedMax);
            }
            if (!Sound(min, max)) {
                updateSingleAabb(object);
                continue;
            }
        }
        m_broadphasePairCache->setAabb(proxy, min, max, m_dispatcher1);
    }
}

void CollisionWorld::Unplace(ColliderBody& body) {
    if (!body.inWorld) {
        return;
    }
    if (auto* rigid = body.Rigid()) {
        dynamics_.removeRigidBody(rigid);
    } else {
        dynamics_.removeCollisionObject(body.object.get());
    }
    SetInWorld(body, false);
}

void CollisionWorld::SetInWorld(ColliderBody& body, bool inWorld) {
    if (body.inWorld != inWorld) {
        body.inWorld = inWorld;
        outOfWorld_ = inWorld ? outOfWorld_ - 1 : outOfWorld_ + 1;
    }
}

void CollisionWorld::SaveMotion(ColliderBody& body) {
    const btRigidBody* rigid = body.Rigid();
    if (rigid == nullptr || body.rigidbody == nullptr || rigid->isKinematicObject()) {
        return;
    }
    body.rigidbody->velocity_ = FromBullet(rigid->getLinearVelocity());
    body.rigidbody->angularVelocity_ = FromBullet(rigid->getAngularVelocity());
}

void CollisionWorld::SetGravity(const btVector3& gravity) {
    gravity_ = gravity;
    dynamics_.setGravity(gravity);
    for (const auto& body : bodies_) {
        if (auto* rigid = body->Rigid();
            rigid != nullptr && body->rigidbody != nullptr && body->rigidbody->UseGravity()) {
            rigid->setGravity(gravity);
            rigid->activate(true);
        }
    }
}

void CollisionWorld::Step(float dt) {
    if (!std::isfinite(dt) || dt <= 0.0f) {
        return;
    }
    Sync();
    for (const auto& body : bodies_) {
        if (const btRigidBody* rigid = body->Rigid()) {
            body->stepStartVelocity = FromBullet(rigid->getLinearVelocity());
        }
    }
    {
        const LayerRuleDispatcher::Stepping stepping(dispatcher_);
        dynamics_.stepSimulation(dt, 0, dt);
    }
    WriteBack();
    std::vector<TriggerEvent> triggerEvents = triggers_.Update(*this);
    std::vector<CollisionEvent> collisionEvents = contacts_.Update(dispatcher_);
    Dispatch(triggerEvents);
    Dispatch(collisionEvents);
}

void CollisionWorld::WriteBack() {
    for (const auto& body : bodies_) {
        const btRigidBody* rigid = body->Rigid();
        if (!body->inWorld || !body->Dynamic() || rigid == nullptr || !rigid->isActive()) {
            continue;
        }
        const btTransform& pose = rigid->getWorldTransform();
        const Quaternion rotation = FromBullet(pose.getRotation());
        Transform& transform = TransformOf(*body);
        transform.SetPositionAndRotation(FromBullet(pose.getOrigin()) - rotation * body->massOffset,
                                         rotation);
        body->position = transform.Position();
        body->rotation = transform.Rotation();
        // A chain of unit scales keeps the body's scale (see Place), so placing it before the
        // chain changes again would find nothing to do.
        if (NearOne(body->scale) && UnitScaleChain(transform)) {
            body->writtenBackVersion = world_.PoseVersion();
        }
    }
}

std::span<const RawHit> CollisionWorld::Ray(const btVector3& from, const btVector3& to,
                                            const QueryFilter& filter, std::size_t limit) {
    Sync();
    return rays_.Find(broadphase_, from, to, filter, limit);
}

std::vector<RawHit> CollisionWorld::SweepAll(const btConvexShape& shape, const btTransform& from,
                                             const btTransform& to, const QueryFilter& filter) {
    Sync();
    SweepCollector collector(filter);
    dynamics_.convexSweepTest(&shape, from, to, collector);
    ByFractionThenId(collector.hits);
    return std::move(collector.hits);
}

std::vector<ColliderBody*> CollisionWorld::Overlap(btCollisionShape& shape,
                                                   const btTransform& placement,
                                                   const QueryFilter& filter) {
    Sync();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(placement);
    ContactCollector collector(filter, &probe);
    dynamics_.contactTest(&probe, collector);
    ByIdOnce(collector.found);
    return std::move(collector.found);
}

void CollisionWorld::Touching(const ColliderBody& body, const QueryFilter& filter,
                              const std::vector<const ColliderBody*>& known, TouchMemo& memo,
                              std::vector<ColliderBody*>& found) {
    QueryFilter others = filter;
    others.ignore = body.object.get();
    ContactCollector collector(others, body.object.get(), &known);
    // The caller's room serves the collector.
    collector.found.swap(found);
    collector.found.clear();
    // Bullet's contact test, pair by pair, but with the clear cases answered in closed form.
    struct Candidates : btBroadphaseAabbCallback {
        Candidates(btCollisionWorld& world, ContactCollector& collector, const ColliderBody& probe,
                   TouchMemo& memo)
            : world(world),
              collector(collector),
              probe(probe),
              probeShape(memo.ShapeOf(probe)),
              memo(memo) {}
        bool process(const btBroadphaseProxy* proxy) override {
            auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
            if (object == probe.object.get() ||
                !collector.needsCollision(object->getBroadphaseHandle())) {
                return true;
            }
            const ColliderBody& other = *BodyOf(object);
            switch (memo.Judge(probe.Id(), probeShape, other.Id(), memo.ShapeOf(other))) {
                case Touch::Yes:
                    collector.found.push_back(BodyOf(object));
                    break;
                case Touch::No:
                    break;
                case Touch::Unsure:
                    world.contactPairTest(probe.object.get(), object, collector);
                    break;
            }
            return true;
        }
        btCollisionWorld& world;
        ContactCollector& collector;
        const ColliderBody& probe;
        const TouchShape& probeShape;
        TouchMemo& memo;
    } candidates(dynamics_, collector, body, memo);
    btVector3 min;
    btVector3 max;
    body.object->getCollisionShape()->getAabb(body.object->getWorldTransform(), min, max);
    if (!VisitMeeting(pairs_, *body.object->getBroadphaseHandle(), min, max, candidates)) {
        broadphase_.aabbTest(min, max, candidates);
    }
    ByIdOnce(collector.found);
    found.swap(collector.found);
}

std::vector<ColliderBody*> CollisionWorld::OverlapSphere(const btVector3& center, float radius,
                                                         const QueryFilter& filter) {
    const btVector3 reach(radius, radius, radius);
    return Candidates(center - reach, center + reach, filter, [&](const btCollisionObject& object) {
        return SphereTouches(*BodyOf(&object), center, radius);
    });
}

std::vector<ColliderBody*> CollisionWorld::OverlapAabb(const btVector3& min, const btVector3& max,
                                                       const QueryFilter& filter) {
    return Candidates(min, max, filter, [&](const btCollisionObject& object) {
        btVector3 objectMin;
        btVector3 objectMax;
        object.getCollisionShape()->getAabb(object.getWorldTransform(), objectMin, objectMax);
        return TestAabbAgainstAabb2(min, max, objectMin, objectMax);
    });
}

std::vector<ColliderBody*> CollisionWorld::InBroadphaseBox(const btVector3& min,
                                                           const btVector3& max,
                                                           const QueryFilter& filter) {
    return Candidates(min, max, filter, [](const btCollisionObject&) { return true; });
}

CollisionWorld::Placed::Placed(ColliderBody& placed) : body(&placed), shape(placed) {
    placed.object->getCollisionShape()->getAabb(placed.object->getWorldTransform(), min, max);
}

bool CollisionWorld::TouchesAny(btCollisionObject& probe, const TouchShape& probeShape,
                                const btVector3& probeMin, const btVector3& probeMax,
                                std::span<const Placed> bodies) {
    // Shapes whose boxes lie apart by more than this are apart to Bullet's searches too, which
    // err far less: a grid's node standing a millimetre above the floor is one.
    constexpr float kApart = 1e-5f;
    // The broadphase's own test picks the pairs, as Overlap's walk of the tree would.
    const btDbvtVolume box = btDbvtVolume::FromMM(probeMin, probeMax);
    unsure_.clear();
    for (const Placed& placed : bodies) {
        const auto* proxy =
            static_cast<const btDbvtProxy*>(placed.body->object->getBroadphaseHandle());
        if (!Intersect(proxy->leaf->volume, box)) {
            continue;
        }
        bool apart = false;
        for (int axis = 0; axis < 3; ++axis) {
            apart = apart || placed.min[axis] > probeMax[axis] + kApart ||
                    probeMin[axis] > placed.max[axis] + kApart;
        }
        if (apart) {
            continue;
        }
        switch (SureTouch(probeShape, placed.shape)) {
            case Touch::Yes:
                return true;
            case Touch::No:
                break;
            case Touch::Unsure:
                unsure_.push_back(placed.body->object.get());
                break;
        }
    }
    ContactCollector collector(QueryFilter{}, &probe);
    for (btCollisionObject* object : unsure_) {
        dynamics_.contactPairTest(&probe, object, collector);
        if (!collector.found.empty()) {
            return true;
        }
    }
    return false;
}

std::vector<ColliderBody*> CollisionWorld::Candidates(
    const btVector3& min, const btVector3& max, const QueryFilter& filter,
    std::function<bool(const btCollisionObject&)> test) {
    Sync();
    CandidateCollector collector(filter, std::move(test));
    broadphase_.aabbTest(min, max, collector);
    ByIdOnce(collector.found);
    return std::move(collector.found);
}

}  // namespace engine::physics_detail
