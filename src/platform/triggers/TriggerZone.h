// TriggerZone: a behaviour that turns part of space around its object into a
// zone (a sphere or a turned box, following the object's transform) and
// reports colliders entering and leaving it. With a tag filter only colliders
// whose object has that tag count ("Player").
//
// Zones are evaluated once per frame by the TriggerWorld: a collider inside
// that was not inside the last time enters, one no longer inside (or no
// longer active) exits. A zone switched off exits everything inside at once,
// so a zone switched off and on again (within one frame too) sees the
// colliders still inside enter again at the next evaluation. A destroyed
// collider leaves without an exit, as its object is gone; so does everything
// inside a destroyed zone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Event.h"
#include "platform/base/Math.h"
#include "platform/scene/Behaviour.h"

namespace zorvic::platform {

class FieldReader;
class TriggerCollider;
class TriggerWorld;

class TriggerZone : public Behaviour {
public:
    enum class Shape { Sphere, Box };

    ~TriggerZone() override;

    Shape shape = Shape::Sphere;
    Vector3 center{0};  // in the object's own space
    float radius = 0.5f;
    Vector3 size{1};  // box edges in the object's own space

    // Empty: every collider counts.
    const std::string& TagFilter() const { return tagFilter_; }
    void SetTagFilter(std::string filter);

    // Fields: shape ("Sphere" or "Box"), center, radius, size, tagFilter.
    void ReadFields(FieldReader& reader);

    Event<TriggerCollider&> onEnter;
    Event<TriggerCollider&> onExit;

    // Colliders inside as of the last evaluation.
    const std::vector<TriggerCollider*>& Contacts() const { return contacts_; }
    bool Contains(const TriggerCollider& collider) const;

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class TriggerWorld;
    TriggerWorld* world_ = nullptr;
    std::string tagFilter_;
    std::vector<TriggerCollider*> contacts_;
    std::vector<TriggerCollider*> inside_;  // scratch of the evaluation
    // The zone in world space as of its transform's version and its own fields.
    struct Placed {
        bool valid = false;
        std::uint32_t version = 0;
        Shape shape = Shape::Sphere;
        Vector3 center{0}, size{0};
        float radius = 0;
        Vector3 worldCenter{0}, half{0};
        Quaternion toLocal{1, 0, 0, 0};
        float worldRadius = 0;
    } placed_;
    // What its last evaluation went by, to tell when a step can pass it over.
    std::uint64_t evaluatedStep_ = 0;
    int group_ = -1;  // its filter's group in the world, resolved while registered
    bool wasActive_ = false;
    bool touched_ = true;  // contacts changed outside an evaluation
};

// TriggerCollider: a sphere around its object that zones detect. Its tag is its object's tag.
class TriggerCollider : public Behaviour {
public:
    ~TriggerCollider() override;

    Vector3 center{0};
    float radius = 0.5f;

    // Fields: center, radius.
    void ReadFields(FieldReader& reader);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    friend class TriggerWorld;
    TriggerWorld* world_ = nullptr;
    // The sphere in world space as of its transform's version and its own fields.
    struct Placed {
        bool valid = false;
        std::uint32_t version = 0;
        Vector3 center{0};
        float radius = 0;
        Vector3 worldCenter{0};
        float worldRadius = 0;
    } placed_;
};

}  // namespace zorvic::platform
