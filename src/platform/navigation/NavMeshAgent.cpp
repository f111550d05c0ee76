#include "platform/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/base/Service.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/navigation/NavSlide.h"
#include "platform/navigation/TurnAngle.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/SceneObject.h"

namespace zorvic::platform {

namespace {

float FlatDistance(const Vector3& a, const Vector3& b) {
    return glm::length(Flat(b - a));
}

Vector3 ClampLength(const Vector3& v, float max) {
    const float length = glm::length(v);
    return length > max && length > 0 ? v * (max / length) : v;
}

// Whether the rotation already faces the heading on the ground plane: the
// sine of the angle between them is below kFacing (about 0.00006 degrees).
bool Faces(const Quaternion& q, const Vector3& heading) {
    constexpr float kFacing = 1e-6f;
    // The rotated +Z, on the ground plane.
    const float forwardX = 2 * (q.x * q.z + q.w * q.y);
    const float forwardZ = 1 - 2 * (q.x * q.x + q.y * q.y);
    const float along = forwardX * heading.x + forwardZ * heading.z;
    const float across = forwardX * heading.z - forwardZ * heading.x;
    const float lengths =
        (forwardX * forwardX + forwardZ * forwardZ) * (heading.x * heading.x + heading.z * heading.z);
    return along > 0 && across * across <= kFacing * kFacing * lengths;
}

}  // namespace

NavMeshAgent::~NavMeshAgent() {
    if (world_) world_->Unregister(*this);
}

void NavMeshAgent::ReadFields(FieldReader& reader) {
    reader.ReadOptional("speed", speed);
    reader.ReadOptional("acceleration", acceleration);
    reader.ReadOptional("angularSpeed", angularSpeed);
    reader.ReadOptional("stoppingDistance", stoppingDistance);
    reader.ReadOptional("autoBraking", autoBraking);
    reader.ReadOptional("updateRotation", updateRotation);
}

void NavMeshAgent::OnEnable() {
    transform_ = &GetTransform();
    world_ = Service<NavigationWorld>::Find();
    if (world_) world_->Register(*this);
}

void NavMeshAgent::OnDisable() {
    if (world_) world_->Unregister(*this);
    world_ = nullptr;
    resting_ = false;
    ClearPath();
    pending_ = false;
    velocity_ = desired_ = Vector3{0};
    blocked_ = false;
    slideSide_ = 0;
    velocitySet_ = false;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!world_) return false;
    // The path already planned there stays: chasers ask again every frame.
    if (hasPath_ && !pending_ && target == destination_) return true;
    destination_ = target;
    pending_ = true;
    return true;
}

void NavMeshAgent::SetVelocity(const Vector3& velocity) {
    velocity_ = Flat(velocity);
    velocitySet_ = true;
}

void NavMeshAgent::ClearPath() {
    corners_.clear();
    next_ = 0;
    hasPath_ = false;
    remaining_ = 0;
}

void NavMeshAgent::ResetPath() {
    ClearPath();
    pending_ = false;
}

bool NavMeshAgent::IsOnNavMesh() const {
    return world_ && world_->Grid().IsWalkable(GetTransform().Position());
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!world_) return false;
    const NavGrid& grid = world_->Grid();
    Vector3 target = position;
    if (!grid.IsWalkable(position)) {
        const auto cell = grid.NearestWalkable(position, PathFinder::kSnapCells);
        if (!cell) return false;
        target = grid.CellCenter(cell->x, cell->z, position.y);
    }
    GetTransform().SetPosition(target);
    ResetPath();
    velocity_ = desired_ = Vector3{0};
    blocked_ = false;
    slideSide_ = 0;
    velocitySet_ = false;
    return true;
}

void NavMeshAgent::Replan(const Vector3& from) {
    status_ = world_->FindPath(from, destination_, corners_);
    pathVersion_ = world_->Grid().Version();
    hasPath_ = status_ != NavPathStatus::Invalid && corners_.size() >= 2;
    next_ = hasPath_ ? 1 : 0;
    if (!hasPath_) corners_.clear();
    SetRemaining(from);
}

void NavMeshAgent::SetRemaining(const Vector3& position) {
    remaining_ = RemainingFrom(position);
    remainingAt_ = position;
}

float NavMeshAgent::RemainingFrom(const Vector3& position) const {
    if (!hasPath_ || next_ >= corners_.size()) return 0;
    float total = FlatDistance(position, corners_[next_]);
    for (std::size_t i = next_ + 1; i < corners_.size(); ++i)
        total += FlatDistance(corners_[i - 1], corners_[i]);
    return total;
}

Vector3 NavMeshAgent::MoveConstrained(const Vector3& from, const Vector3& offset) {
    const Vector3 to = NavSlide::Move(world_->Grid(), from, offset, slideSide_);
    const Vector3 straight = from + offset;
    const float wanted = FlatDistance(from, straight);
    // Mostly the way was free: the same distance, not worked out again.
    const float moved = std::memcmp(&to, &straight, sizeof to) == 0 ? wanted : FlatDistance(from, to);
    blocked_ = wanted > 1e-6f && moved < 0.1f * wanted;
    // The velocity follows what the obstacle let through (the slide along it).
    if (wanted > 1e-6f && moved < wanted) velocity_ = Flat(to - from) * (glm::length(velocity_) / wanted);
    return to;
}

void NavMeshAgent::AdvanceCorners(const Vector3& position, float reach) {
    while (next_ + 1 < corners_.size() && (FlatDistance(position, corners_[next_]) <= reach ||
                                           world_->LineOfSight(position, corners_[next_ + 1]))) {
        ++next_;
    }
}

void NavMeshAgent::TurnTowards(const Vector3& direction, float deltaTime) {
    Transform& t = GetTransform();
    const Quaternion rotation = t.Rotation();
    // Walking straight, the heading moves in its last bits from frame to
    // frame: turning by that much is no turn.
    if (Faces(rotation, direction)) return;
    const float target = std::atan2(direction.x, direction.z) * 180 / std::numbers::pi_v<float>;
    Vector3 euler = Transform::ToEulerAngles(rotation);
    const float current = euler.y;
    const float maxTurn = angularSpeed * deltaTime;
    euler.y = current + std::clamp(SignedTurn(target - current), -maxTurn, maxTurn);
    t.SetRotation(Transform::FromEulerAngles(euler));
}

void NavMeshAgent::Step(float deltaTime) {
    if (!world_) return;
    Transform& t = GetTransform();
    // Most agents stand idle most frames: a step that left everything as it
    // was leaves it so again until the agent is told something, the object
    // (or a parent) moves or the ground changes.
    if (StillResting(world_->Grid().Version(), deltaTime)) return;
    resting_ = false;
    Vector3 position = t.Position();
    if (pending_) {
        pending_ = false;
        Replan(position);
    } else if (hasPath_ && pathVersion_ != world_->Grid().Version()) {
        Replan(position);  // an obstacle changed under the path
    }
    if (deltaTime <= 0) return;
    const bool idle = !hasPath_ && !velocitySet_ && velocity_ == Vector3{0};
    const std::uint32_t versionBefore = t.WorldVersion();

    if (velocitySet_) {
        velocitySet_ = false;
        desired_ = Vector3{0};
        position = MoveConstrained(position, velocity_ * deltaTime);
        t.SetPosition(position);
        if (hasPath_) AdvanceCorners(position, 0);
        SetRemaining(position);
        return;
    }

    desired_ = Vector3{0};
    const bool last = hasPath_ && next_ + 1 >= corners_.size();
    if (hasPath_ && !isStopped) {
        // Mostly where the last step left it, with the same corners ahead.
        const float remaining =
            std::memcmp(&position, &remainingAt_, sizeof position) == 0 ? remaining_ : RemainingFrom(position);
        if (remaining > stoppingDistance) {
            const Vector3 toCorner = Flat(corners_[next_] - position);
            const float length = glm::length(toCorner);
            float wanted = speed;
            if (autoBraking && last) {
                wanted = std::min(speed, std::sqrt(2 * acceleration * (remaining - stoppingDistance)));
            }
            if (length > 0) desired_ = toCorner / length * wanted;
        }
    }
    velocity_ += ClampLength(desired_ - velocity_, acceleration * deltaTime);
    const Vector3 step = velocity_ * deltaTime;

    if (last && !isStopped && stoppingDistance <= 0 &&
        glm::length(step) >= FlatDistance(position, corners_[next_]) && glm::length(desired_) > 0) {
        // Arrives this step: land on the end and stop.
        position = Vector3{corners_[next_].x, position.y, corners_[next_].z};
        velocity_ = Vector3{0};
        ClearPath();
    } else {
        position = MoveConstrained(position, step);
        if (hasPath_) AdvanceCorners(position, glm::length(step));
    }
    if (updateRotation && glm::length(desired_) > 0 && glm::length(velocity_) > 0.01f) {
        TurnTowards(velocity_, deltaTime);
    }
    t.SetPosition(position);
    SetRemaining(position);
    // An idle step ends with the velocity at +0 and nothing to slide along;
    // it rests when it did not move the object either.
    if (idle && slideSide_ == 0 && t.WorldVersion() == versionBefore) {
        resting_ = true;
        restVersion_ = versionBefore;
        restGridVersion_ = world_->Grid().Version();
    }
}

}  // namespace zorvic::platform
