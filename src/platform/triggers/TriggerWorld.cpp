#include "platform/triggers/TriggerWorld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/Service.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"
#include "platform/triggers/TriggerZone.h"

namespace zorvic::platform {

namespace {

bool Active(const Behaviour& b) {
    return b.IsActiveAndEnabled() && !b.GetSceneObject().IsDestroyed();
}

float MaxScale(const Transform& t) {
    const Vector3 s = glm::abs(t.LossyScale());
    return std::max({s.x, s.y, s.z});
}

template <class T>
bool Same(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <class T>
bool Has(const std::vector<T*>& list, const T* item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

TriggerZone::~TriggerZone() {
    if (world_) world_->Remove(*this);
}

void TriggerZone::ReadFields(FieldReader& reader) {
    reader.ReadEnum("shape", shape, {{"Sphere", Shape::Sphere}, {"Box", Shape::Box}}, false);
    reader.ReadOptional("center", center);
    reader.ReadOptional("radius", radius);
    reader.ReadOptional("size", size);
    reader.ReadOptional("tagFilter", tagFilter);
    if (radius < 0) reader.Fail("radius", "must not be negative");
}

void TriggerCollider::ReadFields(FieldReader& reader) {
    reader.ReadOptional("center", center);
    reader.ReadOptional("radius", radius);
    if (radius < 0) reader.Fail("radius", "must not be negative");
}

void TriggerZone::OnCreate() {
    world_ = Service<TriggerWorld>::Find();
    if (world_) world_->Add(*this);
}

void TriggerZone::OnDisable() {
    // A zone going with its object takes its contacts along without a word.
    if (world_ && !GetSceneObject().IsDestroyed()) world_->ExitAll(*this);
}

void TriggerZone::OnDestroy() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
    contacts_.clear();
}

bool TriggerZone::Contains(const TriggerCollider& collider) const {
    return Has(contacts_, &collider);
}

TriggerCollider::~TriggerCollider() {
    if (world_) world_->Remove(*this);
}

void TriggerCollider::OnCreate() {
    world_ = Service<TriggerWorld>::Find();
    if (world_) world_->Add(*this);
}

void TriggerCollider::OnDestroy() {
    if (world_) world_->Remove(*this);
    world_ = nullptr;
}

TriggerWorld::~TriggerWorld() {
    for (TriggerZone* zone : zones_.Members()) {
        if (zone) zone->world_ = nullptr;
    }
    for (TriggerCollider* collider : colliders_.Members()) {
        if (collider) collider->world_ = nullptr;
    }
}

void TriggerWorld::Remove(TriggerCollider& collider) {
    colliders_.Remove(collider);
    // Gone without an exit: its object is being destroyed.
    for (TriggerZone* zone : zones_.Members()) {
        if (zone) std::erase(zone->contacts_, &collider);
    }
    std::erase_if(bodies_, [&collider](const Body& b) { return b.collider == &collider; });
}

void TriggerWorld::Step() {
    bodies_.clear();
    colliders_.ForEach([this](TriggerCollider& c) {
        if (!Active(c)) return;
        const Transform& t = c.GetTransform();
        // Most colliders stand still most frames: their sphere is worked out again only when it moved.
        auto& placed = c.placed_;
        if (!placed.valid || placed.version != t.WorldVersion() || !Same(placed.center, c.center) ||
            !Same(placed.radius, c.radius)) {
            placed = {true, t.WorldVersion(), c.center, c.radius, t.TransformPoint(c.center), c.radius * MaxScale(t)};
        }
        bodies_.push_back({&c, placed.worldCenter, placed.worldRadius});
    });
    zones_.ForEach([this](TriggerZone& zone) { Evaluate(zone); });
}

void TriggerWorld::Evaluate(TriggerZone& zone) {
    zone.inside_.clear();
    if (Active(zone)) {
        const Transform& t = zone.GetTransform();
        auto& placed = zone.placed_;
        if (!placed.valid || placed.version != t.WorldVersion() || placed.shape != zone.shape ||
            !Same(placed.center, zone.center) || !Same(placed.size, zone.size) || !Same(placed.radius, zone.radius)) {
            placed = {true,
                      t.WorldVersion(),
                      zone.shape,
                      zone.center,
                      zone.size,
                      zone.radius,
                      t.TransformPoint(zone.center),
                      glm::abs(zone.size * t.LossyScale()) * 0.5f,
                      glm::inverse(t.Rotation()),
                      zone.radius * MaxScale(t)};
        }
        const Vector3 center = placed.worldCenter;
        const Quaternion toLocal = placed.toLocal;
        const Vector3 half = placed.half;
        const float radius = placed.worldRadius;
        for (const Body& body : bodies_) {
            if (!zone.tagFilter.empty() && !body.collider->GetSceneObject().CompareTag(zone.tagFilter))
                continue;
            if (&body.collider->GetSceneObject() == &zone.GetSceneObject()) continue;  // not its own zone
            bool inside;
            if (zone.shape == TriggerZone::Shape::Sphere) {
                const float reach = radius + body.radius;
                const Vector3 d = body.center - center;
                inside = glm::dot(d, d) <= reach * reach;
            } else {
                const Vector3 local = toLocal * (body.center - center);
                const Vector3 closest = glm::clamp(local, -half, half);
                const Vector3 d = local - closest;
                inside = glm::dot(d, d) <= body.radius * body.radius;
            }
            if (inside) zone.inside_.push_back(body.collider);
        }
    }
    // Handlers may change anything, even this zone's lists: work on copies of the changes.
    std::vector<TriggerCollider*> left, entered;
    for (TriggerCollider* c : zone.contacts_) {
        if (!Has(zone.inside_, c)) left.push_back(c);
    }
    for (TriggerCollider* c : zone.inside_) {
        if (!Has(zone.contacts_, c)) entered.push_back(c);
    }
    zone.contacts_.swap(zone.inside_);
    Report(zone, left, entered);
}

void TriggerWorld::ExitAll(TriggerZone& zone) {
    std::vector<TriggerCollider*> left;
    left.swap(zone.contacts_);
    // A destroyed collider leaves without a word, as in a step.
    std::erase_if(left, [](const TriggerCollider* c) { return c->GetSceneObject().IsDestroyed(); });
    Report(zone, left, {});
}

void TriggerWorld::Report(TriggerZone& zone, const std::vector<TriggerCollider*>& left,
                          const std::vector<TriggerCollider*>& entered) {
    for (TriggerCollider* c : left) {
        if (Has(colliders_.Members(), c)) zone.onExit.Invoke(*c);
    }
    for (TriggerCollider* c : entered) {
        if (Has(colliders_.Members(), c)) zone.onEnter.Invoke(*c);
    }
}

}  // namespace zorvic::platform
