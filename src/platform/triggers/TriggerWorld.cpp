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

// IsActiveAndEnabled, read where it is asked for some twenty times a frame; a
// registered shape always has its object.
bool Active(const Behaviour& b) {
    const SceneObject& object = b.GetSceneObject();
    return b.IsEnabled() && object.ActiveInHierarchy() && !object.IsDestroyed();
}

const Transform& PlaceOf(const Behaviour& b) {
    return b.GetSceneObject().transform;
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
    std::string filter = tagFilter_;
    if (reader.ReadOptional("tagFilter", filter)) SetTagFilter(std::move(filter));
    if (radius < 0) reader.Fail("radius", "must not be negative");
}

void TriggerZone::SetTagFilter(std::string filter) {
    if (filter == tagFilter_) return;
    tagFilter_ = std::move(filter);
    touched_ = true;
    if (world_) world_->Regroup(*this);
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

void TriggerWorld::Add(TriggerZone& zone) {
    zones_.Add(zone);
    if (zone.group_ >= 0) return;
    zone.group_ = GroupNumber(zone.tagFilter_);
    ++groups_[zone.group_].zones;
}

void TriggerWorld::Remove(TriggerZone& zone) {
    zones_.Remove(zone);
    if (zone.group_ < 0) return;
    --groups_[zone.group_].zones;
    zone.group_ = -1;
}

void TriggerWorld::Regroup(TriggerZone& zone) {
    if (zone.group_ < 0) return;
    --groups_[zone.group_].zones;
    zone.group_ = GroupNumber(zone.tagFilter_);
    ++groups_[zone.group_].zones;
}

int TriggerWorld::GroupNumber(const std::string& tagFilter) {
    if (tagFilter.empty()) return 0;
    const auto found =
        std::find_if(groups_.begin() + 1, groups_.end(), [&tagFilter](const Group& g) { return g.tag == tagFilter; });
    if (found != groups_.end()) return static_cast<int>(found - groups_.begin());
    groups_.emplace_back().tag = tagFilter;
    return static_cast<int>(groups_.size() - 1);
}

void TriggerWorld::Remove(TriggerCollider& collider) {
    colliders_.Remove(collider);
    // Gone without an exit: its object is being destroyed.
    for (TriggerZone* zone : zones_.Members()) {
        if (zone && std::erase(zone->contacts_, &collider) != 0) zone->touched_ = true;
    }
    // Places in the lists stay: the groups of this step count on them.
    for (Body& body : bodies_) {
        if (body.collider == &collider) body.collider = nullptr;
    }
    for (Group& group : groups_) {
        for (Body& body : group.members) {
            if (body.collider == &collider) body.collider = nullptr;
        }
    }
}

void TriggerWorld::Step() {
    bodies_.clear();
    colliders_.ForEach([this](TriggerCollider& c) {
        if (Active(c)) bodies_.push_back({&c, false, Vector3{0}, 0});
    });
    ++step_;
    for (Group& group : groups_) {
        if (group.zones > 0) Gather(group);
    }
    zones_.ForEach([this](TriggerZone& zone) {
        const bool active = Active(zone);
        // Evaluated in the step before, nothing touched since: its answer then is its answer now,
        // unless the zone or one of its colliders moved. Most zones pass here every step.
        const bool continues = !zone.touched_ && zone.wasActive_ == active && zone.evaluatedStep_ + 1 == step_;
        zone.evaluatedStep_ = step_;
        if (continues) {
            if (!active) return;  // off then, off now: nothing inside
            const Group& group = groups_[zone.group_];
            if (group.step == step_ && group.changed != step_ && !Moved(zone)) return;
        }
        Evaluate(zone, active, continues);
    });
}

void TriggerWorld::Place(Body& body) {
    TriggerCollider& c = *body.collider;
    const Transform& t = PlaceOf(c);
    // Most colliders stand still most frames: their sphere is worked out again only when it moved.
    auto& placed = c.placed_;
    if (!placed.valid || placed.version != t.WorldVersion() || !Same(placed.center, c.center) ||
        !Same(placed.radius, c.radius)) {
        placed = {true, t.WorldVersion(), c.center, c.radius, t.PlacePoint(c.center), c.radius * MaxScale(t)};
    }
    body.placed = true;
    body.center = placed.worldCenter;
    body.radius = placed.worldRadius;
}

void TriggerWorld::Gather(Group& group) {
    const bool all = group.tag.empty();
    gathered_.clear();
    for (Body& body : bodies_) {
        if (!body.collider) continue;
        if (!all && !body.collider->GetSceneObject().CompareTag(group.tag)) continue;
        if (!body.placed) Place(body);
        // A centre off the map is never inside anything.
        if (std::isfinite(body.center.x)) gathered_.push_back(body);
    }
    const bool consecutive = group.step + 1 == step_;
    group.step = step_;
    const auto same = [](const Body& a, const Body& b) {
        return a.collider == b.collider && Same(a.center, b.center) && Same(a.radius, b.radius);
    };
    // Where nothing came, went or moved, the order along x and the box stand as they are.
    if (consecutive && gathered_.size() == group.members.size() &&
        std::equal(gathered_.begin(), gathered_.end(), group.members.begin(), same)) {
        return;
    }
    group.changed = step_;
    group.members.swap(gathered_);
    group.byX.clear();
    group.xs.clear();
    group.maxRadius = 0;
    for (std::uint32_t i = 0; i < group.members.size(); ++i) {
        const Body& body = group.members[i];
        group.byX.push_back(i);
        group.maxRadius = std::max(group.maxRadius, body.radius);
        const Vector3 low = body.center - body.radius, high = body.center + body.radius;
        group.low = i == 0 ? low : glm::min(group.low, low);
        group.high = i == 0 ? high : glm::max(group.high, high);
    }
    std::sort(group.byX.begin(), group.byX.end(), [&group](std::uint32_t a, std::uint32_t b) {
        const float xa = group.members[a].center.x, xb = group.members[b].center.x;
        return xa < xb || (xa == xb && a < b);
    });
    for (std::uint32_t i : group.byX) group.xs.push_back(group.members[i].center.x);
}

void TriggerWorld::Near(const Group& group, float x, float reach) {
    near_.clear();
    // Widened a little, so rounding in the exact test below never meets a body left out here.
    const float margin = (reach + group.maxRadius) * 1.001f + 1e-3f;
    const auto from = std::lower_bound(group.xs.begin(), group.xs.end(), x - margin);
    const auto to = std::upper_bound(from, group.xs.end(), x + margin);
    const auto first = group.byX.begin() + (from - group.xs.begin());
    near_.assign(first, first + (to - from));
    if (near_.size() > 1) std::sort(near_.begin(), near_.end());
}

bool TriggerWorld::Moved(const TriggerZone& zone) {
    const auto& placed = zone.placed_;
    return !placed.valid || placed.version != PlaceOf(zone).WorldVersion() || placed.shape != zone.shape ||
           !Same(placed.center, zone.center) || !Same(placed.size, zone.size) || !Same(placed.radius, zone.radius);
}

void TriggerWorld::Evaluate(TriggerZone& zone, bool active, bool continues) {
    zone.inside_.clear();
    if (active) {
        const Transform& t = PlaceOf(zone);
        auto& placed = zone.placed_;
        const bool moved = Moved(zone);
        if (moved) {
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
        const bool sphere = zone.shape == TriggerZone::Shape::Sphere;
        Group* group = &groups_[zone.group_];
        // A group nobody used at the start of the step: its filter was set since.
        if (group->step != step_) Gather(*group);
        if (continues && !moved && group->changed != step_) return;
        const float reach = sphere ? radius : glm::length(half);
        // Nothing inside before and every collider of its tag far off: nothing inside now.
        // Widened as Near widens, so rounding never decides here what the exact test would not.
        const float margin = reach * 1.001f + 1e-3f;
        if (zone.contacts_.empty() &&
            (group->members.empty() || glm::any(glm::lessThan(center + margin, group->low)) ||
             glm::any(glm::greaterThan(center - margin, group->high)))) {
            zone.wasActive_ = active;
            zone.touched_ = false;
            return;
        }
        Near(*group, center.x, reach);
        for (std::uint32_t number : near_) {
            const Body& body = group->members[number];
            if (!body.collider) continue;  // gone during this step
            if (&body.collider->GetSceneObject() == &zone.GetSceneObject()) continue;  // not its own zone
            bool inside;
            if (sphere) {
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
    zone.wasActive_ = active;
    zone.touched_ = false;  // before the handlers, which may touch it again
    if (!left.empty() || !entered.empty()) Report(zone, left, entered);
}

void TriggerWorld::ExitAll(TriggerZone& zone) {
    std::vector<TriggerCollider*> left;
    left.swap(zone.contacts_);
    zone.touched_ = true;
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
