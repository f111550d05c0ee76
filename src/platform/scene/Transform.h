// Transform: where a scene object is. It keeps position, rotation and scale
// relative to its parent (local) and answers world-space questions from values
// cached on first read: a change of the transform or of any parent marks it
// and its descendants dirty, so a read is a check and a copy, and a moved
// parent still carries its children. Cached values are exactly what walking up
// the chain would give (same operations, same order). Setting a value the
// transform already holds marks nothing. Axes: +X right, +Y up, +Z forward; Euler angles are degrees
// applied Z first, then X, then Y (the order the authored data uses).
//
// A transform belongs to its SceneObject and is never copied. Children are
// kept in the order they were attached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"

namespace zorvic::platform {

class SceneObject;
class TransformWatch;

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}
    ~Transform();
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& GetSceneObject() const { return *owner_; }

    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& value) { Assign(localPosition_, value); }
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& value) { Assign(localRotation_, glm::normalize(value)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(const Vector3& value) { Assign(localScale_, value); }
    Vector3 LocalEulerAngles() const { return ToEulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& degrees) { Assign(localRotation_, FromEulerAngles(degrees)); }

    // A clean read is a test and a copy, inlined where it is asked.
    Vector3 Position() const {
        if (dirty_ & kPosition) [[unlikely]]
            return ComputePosition();
        return position_;
    }
    void SetPosition(const Vector3& world);
    Quaternion Rotation() const {
        if (dirty_ & kRotation) [[unlikely]]
            return ComputeRotation();
        return rotation_;
    }
    void SetRotation(const Quaternion& world);
    Vector3 EulerAngles() const { return ToEulerAngles(Rotation()); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(FromEulerAngles(degrees)); }
    // World scale without shear: the product of the local scales up the chain.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3(0, 0, 1); }
    Vector3 Right() const { return Rotation() * Vector3(1, 0, 0); }
    Vector3 Up() const { return Rotation() * Vector3(0, 1, 0); }

    const glm::mat4& LocalToWorldMatrix() const {
        if (dirty_ & kMatrix) [[unlikely]]
            return ComputeLocalToWorld();
        return localToWorld_;
    }
    const glm::mat4& WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& local) const;
    // TransformPoint's numbers, worked out without the two matrix products
    // that build the local matrix (a moving object needs its own matrix only
    // when something draws it), except that a zero may come out with the
    // other sign: for callers that measure distances.
    Vector3 PlacePoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    // Directions ignore scale; vectors (offsets) are scaled.
    Vector3 TransformDirection(const Vector3& local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return glm::inverse(Rotation()) * world; }
    Vector3 TransformVector(const Vector3& local) const;

    // Moves by a world-space offset.
    void Translate(const Vector3& worldOffset) { SetPosition(Position() + worldOffset); }
    // Rotates about the object's own axes by Euler degrees.
    void Rotate(const Vector3& degrees) { SetLocalRotation(localRotation_ * FromEulerAngles(degrees)); }
    // Turns forward towards the point; does nothing when the point is here.
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3(0, 1, 0));

    Transform* Parent() const { return parent_; }
    // Moves on whenever the world values may have changed since they were last
    // read, so a reader can keep what it worked out from them until it moves.
    std::uint32_t WorldVersion() const { return version_; }
    // With worldPositionStays the object keeps its place, rotation and scale in
    // the world; otherwise its local values are kept. Refuses (returns false)
    // to make an object its own ancestor.
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const {
        return index < children_.size() ? children_[index] : nullptr;
    }
    const std::vector<Transform*>& Children() const { return children_; }
    std::size_t GetSiblingIndex() const;
    // A direct child by name, or a path of names separated by '/'.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;
    Transform& Root();

    static Quaternion FromEulerAngles(const Vector3& degrees);
    // Degrees in [0, 360).
    static Vector3 ToEulerAngles(const Quaternion& rotation);

private:
    friend class TransformWatch;
    // One bit per cached world value; set means it must be computed again.
    enum Dirty : std::uint8_t {
        kMatrix = 1,
        kInverse = 2,
        kPosition = 4,
        kRotation = 8,
        kScale = 16,
        kAll = 31,
    };
    // Marks this transform and its descendants. A transform that is wholly
    // dirty has wholly dirty descendants (a child's value is computed from its
    // parent's), so the walk stops there.
    void Invalidate();
    Vector3 ComputePosition() const;
    Quaternion ComputeRotation() const;
    const glm::mat4& ComputeLocalToWorld() const;
    // Stores a local value; only a value that differs in its bits makes the
    // cached world values stale (most objects are set to where they already
    // are, every frame).
    template <class T>
    void Assign(T& local, const T& value) {
        if (std::memcmp(&local, &value, sizeof(T)) == 0) return;
        local = value;
        Invalidate();
    }

    SceneObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_{0.0f};
    Quaternion localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 localScale_{1.0f};

    mutable std::uint8_t dirty_ = kAll;
    std::uint32_t version_ = 0;
    TransformWatch* watches_ = nullptr;
    mutable Vector3 position_{0.0f};
    mutable Quaternion rotation_{1.0f, 0.0f, 0.0f, 0.0f};
    mutable Vector3 lossyScale_{1.0f};
    mutable glm::mat4 localToWorld_{1.0f};
    mutable glm::mat4 worldToLocal_{1.0f};
};

}  // namespace zorvic::platform
