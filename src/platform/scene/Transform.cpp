#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/SceneObject.h"
#include "platform/scene/TransformWatch.h"

namespace zorvic::platform {

namespace {

float SafeDivide(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

float Degrees360(float radians) {
    float degrees = glm::degrees(radians);
    // fmod gives back any value below one turn exactly, and the angles read
    // off a rotation always are: the library call is only for the rest.
    if (!(std::abs(degrees) < 360.0f)) degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0.0f) degrees += 360.0f;
    // fmod of a value just below 0 can land on 360 after the add.
    return degrees >= 360.0f ? 0.0f : degrees;
}

}  // namespace

Transform::~Transform() {
    // The owner detaches its hierarchy before it goes; this only guards against
    // leaving a dangling pointer in a parent that outlives us.
    if (parent_) std::erase(parent_->children_, this);
    for (Transform* child : children_) {
        child->parent_ = nullptr;
        child->Invalidate();
    }
    if (parent_ || !children_.empty()) SceneObject::HierarchyChanged();
    // The watches hear it with the transform already out of their hands.
    TransformWatch* watches = std::exchange(watches_, nullptr);
    for (TransformWatch* watch = watches; watch; watch = watch->next_) watch->transform_ = nullptr;
    TransformWatch::Tell(watches);
    for (TransformWatch* watch = watches; watch;) watch = std::exchange(watch->next_, nullptr);
}

void Transform::Invalidate() {
    // Wholly dirty: nothing was read since the last change, which moved the version
    // (and told the watch).
    if (dirty_ == kAll) return;
    dirty_ = kAll;
    ++version_;
    if (watches_) [[unlikely]]
        TransformWatch::Tell(watches_);
    for (Transform* child : children_) child->Invalidate();
}

Vector3 Transform::ComputePosition() const {
    position_ = parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
    dirty_ &= ~kPosition;
    return position_;
}

void Transform::SetPosition(const Vector3& world) {
    Assign(localPosition_, parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::ComputeRotation() const {
    rotation_ = parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
    dirty_ &= ~kRotation;
    return rotation_;
}

void Transform::SetRotation(const Quaternion& world) {
    const Quaternion normalized = glm::normalize(world);
    Assign(localRotation_, parent_ ? glm::normalize(glm::inverse(parent_->Rotation()) * normalized) : normalized);
}

Vector3 Transform::LossyScale() const {
    if (dirty_ & kScale) {
        lossyScale_ = parent_ ? parent_->LossyScale() * localScale_ : localScale_;
        dirty_ &= ~kScale;
    }
    return lossyScale_;
}

const glm::mat4& Transform::ComputeLocalToWorld() const {
    const glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.0f), localScale_);
    localToWorld_ = parent_ ? parent_->LocalToWorldMatrix() * local : local;
    dirty_ &= ~kMatrix;
    return localToWorld_;
}

const glm::mat4& Transform::WorldToLocalMatrix() const {
    if (dirty_ & kInverse) {
        worldToLocal_ = glm::inverse(LocalToWorldMatrix());
        dirty_ &= ~kInverse;
    }
    return worldToLocal_;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * glm::vec4(local, 1.0f));
}

Vector3 Transform::PlacePoint(const Vector3& local) const {
    if (!(dirty_ & kMatrix)) return TransformPoint(local);
    // The local matrix's columns are the rotation's scaled by the scale, then
    // the position, as translate x rotate x scale gives them but for the sign
    // of a zero; the products after it are the ones TransformPoint takes.
    const glm::mat3 r = glm::mat3_cast(localRotation_);
    const glm::mat4 own(glm::vec4(r[0] * localScale_.x, 0), glm::vec4(r[1] * localScale_.y, 0),
                        glm::vec4(r[2] * localScale_.z, 0), glm::vec4(localPosition_, 1));
    const glm::vec4 point(local, 1.0f);
    return Vector3((parent_ ? parent_->LocalToWorldMatrix() * own : own) * point);
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(WorldToLocalMatrix() * glm::vec4(world, 1.0f));
}

Vector3 Transform::TransformVector(const Vector3& local) const {
    return Vector3(LocalToWorldMatrix() * glm::vec4(local, 0.0f));
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    const Vector3 direction = worldPoint - Position();
    const float length = glm::length(direction);
    if (length <= 1e-6f) return;
    const Vector3 forward = direction / length;
    Vector3 up = worldUp;
    // Looking straight along the up axis: any perpendicular up will do.
    if (std::abs(glm::dot(glm::normalize(up), forward)) > 0.9999f) up = Vector3(0, 0, 1);
    SetRotation(glm::quatLookAtLH(forward, up));
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    if (parent && (parent == this || parent->IsChildOf(*this))) return false;
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    const bool wasActive = owner_->ActiveInHierarchy();

    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    SceneObject::HierarchyChanged();
    Invalidate();

    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        if (parent_) {
            const Vector3 parentScale = parent_->LossyScale();
            localScale_ = Vector3(SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                                  SafeDivide(scale.z, parentScale.z));
        } else {
            localScale_ = scale;
        }
        Invalidate();
    }
    owner_->OnHierarchyActiveMayHaveChanged(wasActive);
    return true;
}

std::size_t Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_->name == head) {
            if (slash == std::string_view::npos) return child;
            if (Transform* found = child->Find(path.substr(slash + 1))) return found;
        }
    }
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = parent_; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return *t;
}

Quaternion Transform::FromEulerAngles(const Vector3& degrees) {
    const Vector3 r = glm::radians(degrees);
    return glm::normalize(glm::angleAxis(r.y, Vector3(0, 1, 0)) * glm::angleAxis(r.x, Vector3(1, 0, 0)) *
                          glm::angleAxis(r.z, Vector3(0, 0, 1)));
}

Vector3 Transform::ToEulerAngles(const Quaternion& rotation) {
    // For R = Ry * Rx * Rz: m12 = -sin x, m02 / m22 give y, m10 / m11 give z
    // (m[row][column]; glm stores columns first).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const auto at = [&m](int row, int column) { return m[column][row]; };
    const float sinX = std::clamp(-at(1, 2), -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.0f;
    }
    return Vector3(Degrees360(x), Degrees360(y), Degrees360(z));
}

}  // namespace zorvic::platform
