/*
 * Works out where each part of an enemy goes for one frame, keeping no state between calls.
 * Strings naming a model and an animator state become a kind and a pose; Pose limits the progress
 * and hands wolves to Wolf and the two-legged kinds to Biped with their table of proportions. Both
 * turn the pose into a few angles and offsets, then multiply these into matrices down a chain of
 * joints, so a joint carries whatever hangs from it. Idle and the stun run on play time, the other
 * poses on clip progress.
 */
#include "client/EnemyRig.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "client/RigMath.h"
#include "platform/base/Math.h"

namespace zorvic::client {

namespace {

using platform::kPi;

using rig::RotateX;
using rig::RotateY;
using rig::RotateZ;
using rig::Smooth;
using rig::Translate;

// 0 before `from`, rising to 1 at `to`.
float Ramp(float p, float from, float to) {
    // The two ends must differ, since their distance is the divisor. A falling edge is written 1 -
    // Ramp, and a rising ramp times a falling one makes a pulse.
    return Smooth((p - from) / (to - from));
}

// A part past kMax is dropped silently. The fullest rigs here add seven of the eight: a wolf's
// body, head, four legs and tail, or a biped's six body parts and its weapon.
void Add(EnemyParts& out, Model model, const glm::mat4& local) {
    if (out.count < EnemyParts::kMax) out.parts[static_cast<std::size_t>(out.count++)] = {model, local};
}

EnemyParts Wolf(EnemyPose pose, float p, float time) {
    // Rest values: angles in radians, bob and lunge as distances. A pose sets what it moves and
    // leaves the others as they are here.
    float bob = 0, pitch = 0, lunge = 0, roll = 0, headPitch = 0, headYaw = 0, tailUp = 0.3f, wag = 0;
    float frontLegs[2] = {0, 0}, backLegs[2] = {0, 0};
    switch (pose) {
        case EnemyPose::Idle: {
            const float breath = std::sin(time * 2.0f * kPi / 2.2f);
            bob = breath * 0.01f;
            headYaw = std::sin(time * 0.7f) * 0.25f;
            headPitch = 0.1f + breath * 0.04f;
            wag = std::sin(time * 3.0f) * 0.2f;
            break;
        }
        case EnemyPose::Walk: {
            // Two strides per clip: at p = 0.125 the sine is 1 and the legs are at full spread. p
            // = 0 and p = 1 give the same stance, so the loop closes without a jump.
            const float s = std::sin(p * 2.0f * kPi * 2.0f);
            // The cosine peaks where the sine is zero, so the body rides highest as the legs pass
            // under it.
            bob = std::abs(std::cos(p * 2.0f * kPi * 2.0f)) * 0.04f;
            // Diagonal legs swing together: front 0 with back 1, front 1 with back 0.
            frontLegs[0] = s * 0.6f;
            frontLegs[1] = -s * 0.6f;
            backLegs[0] = -s * 0.6f;
            backLegs[1] = s * 0.6f;
            headPitch = 0.15f;
            wag = s * 0.15f;
            break;
        }
        case EnemyPose::Attack: {
            // Crouch back, spring at the blow (half-way, its clip's event), then settle.
            const float crouch = Ramp(p, 0.0f, 0.4f) * (1 - Ramp(p, 0.4f, 0.5f));
            // At p = 0.4 the crouch is full and the lunge is -0.15; by 0.5 the spring has replaced
            // it and the lunge is 0.4. From 0.6 the spring fades, bringing the body back to its
            // place at p = 1.
            const float spring = Ramp(p, 0.4f, 0.5f) * (1 - Ramp(p, 0.6f, 1.0f));
            lunge = -0.15f * crouch + 0.4f * spring;
            bob = -0.08f * crouch + 0.05f * spring;
            pitch = -0.12f * crouch + 0.1f * spring;
            headPitch = -0.25f * crouch + 0.35f * spring;
            frontLegs[0] = frontLegs[1] = 0.35f * crouch - 0.2f * spring;
            backLegs[0] = backLegs[1] = -0.55f * spring;
            tailUp = 0.2f + 0.6f * spring;
            break;
        }
        case EnemyPose::Hurt:
            // The flinch is strongest at once and fades evenly: the lunge is -0.12 at p = 0, -0.06
            // at 0.5 and 0 at 1.
            lunge = -0.12f * (1 - p);
            pitch = -0.2f * (1 - p);
            headPitch = -0.3f * (1 - p);
            tailUp = 0.1f;
            break;
        case EnemyPose::Death: {
            // Stays at 1 once p passes kFallShare, which holds the fallen pose for the remaining
            // clip.
            const float t = Ramp(p, 0.0f, EnemyRig::kFallShare);
            roll = t * kPi * 0.5f;
            headPitch = -0.3f * t;
            frontLegs[0] = frontLegs[1] = 0.4f * t;
            backLegs[0] = backLegs[1] = -0.4f * t;
            tailUp = 0.5f - 0.5f * t;
            break;
        }
        case EnemyPose::Bash:
            headPitch = 0.45f;
            // Taken from time, so the sway keeps its pace whatever the clip's length.
            headYaw = std::sin(time * 9.0f) * 0.3f;
            bob = -0.05f;
            tailUp = -0.2f;
            break;
    }
    // Death tips it onto its side about a point low on its flank.
    const glm::mat4 root = Translate({0, 0.2f, 0}) * RotateZ(roll) * Translate({0, -0.2f, 0});
    // At the full quarter turn the body's origin, 0.42 above the pivot, ends 0.42 to the side at
    // height 0.2.
    const glm::mat4 body = root * Translate({0, 0.62f + bob, lunge}) * RotateX(-pitch);
    EnemyParts out;
    Add(out, Model::WolfBody, body);
    Add(out, Model::WolfHead, body * Translate({0, 0.12f, 0.44f}) * RotateY(headYaw) * RotateX(headPitch));
    // Index 0 is the +x side for both pairs, as in frontLegs and backLegs.
    const float legX[2] = {0.15f, -0.15f};
    for (int i = 0; i < 2; ++i)
        Add(out, Model::WolfLeg, body * Translate({legX[i], -0.18f, 0.3f}) * RotateX(-frontLegs[i]));
    for (int i = 0; i < 2; ++i)
        Add(out, Model::WolfLeg, body * Translate({legX[i], -0.18f, -0.36f}) * RotateX(-backLegs[i]));
    Add(out, Model::WolfTail, body * Translate({0, 0.12f, -0.45f}) * RotateX(tailUp) * RotateY(wag));
    return out;
}

// Proportions and parts of a two-legged kind.
struct Humanoid {
    // The constants below fill these fields by position, so reordering the floats here would still
    // compile but give wrong proportions.
    Model torso, head, arm, leg;
    Model weapon;  // Count: bare fists
    float hip;        // hip joint height
    float neck;       // above the hip
    float shoulderY;  // above the hip
    float shoulderX;
    float hipX;
    float armLength;
    float lying;  // how high the hip rests once fallen: the body's own thickness
};

constexpr Humanoid kCrossbowman{Model::CrossbowmanTorso, Model::CrossbowmanHead, Model::CrossbowmanArm,
                                Model::CrossbowmanLeg,   Model::Crossbow,        0.8f,
                                0.54f,                   0.48f,                  0.27f,
                                0.1f,                    0.55f, 0.13f};
constexpr Humanoid kBomber{Model::BomberTorso, Model::BomberHead, Model::BomberArm, Model::BomberLeg, Model::Bomb,
                           0.48f,              0.48f,             0.4f,             0.43f,            0.16f,
                           0.44f, 0.25f};
constexpr Humanoid kShaman{Model::ShamanTorso, Model::ShamanHead, Model::ShamanArm, Model::ShamanLeg, Model::Staff,
                           0.66f,              0.52f,             0.46f,            0.26f,            0.1f,
                           0.58f, 0.34f};
constexpr Humanoid kGolem{Model::GolemTorso, Model::GolemHead, Model::GolemArm, Model::GolemLeg, Model::Count,
                          0.9f,              0.95f,            0.8f,            0.62f,           0.26f,
                          0.85f, 0.28f};

// The values a pose hands to the matrix chain in Biped. Angles are radians: positive arm and leg
// angles swing the limb forward, a positive bodyPitch leans forward and a positive fall tips
// backward. bob is a height.
struct EnemyAngles {
    float bob = 0, bodyPitch = 0, bodyTwist = 0, headPitch = 0;
    float leftArm = 0, rightArm = 0;
    float leftArmOut = 0.1f, rightArmOut = 0.1f;  // away from the body
    float leftLeg = 0, rightLeg = 0;
    float weaponPitch = 0;
    float fall = 0;
    bool weaponShown = true;
};

// The attack of each kind, timed to its clip's events.
void AttackOf(EnemyKind kind, float p, EnemyAngles& a) {
    switch (kind) {
        case EnemyKind::Crossbowman: {
            // Raise and aim from the start, loose the bolt at 0.66, lower at the end.
            const float aim = Ramp(p, 0.0f, 0.14f) * (1 - Ramp(p, 0.86f, 1.0f));
            // The kick is a sudden jump followed by a straight decay, unlike the eased ramps: just
            // after 0.66 it is 1, at 0.72 it is 0.5 and at 0.78 it is gone.
            const float recoil = p > 0.66f && p < 0.78f ? 1 - (p - 0.66f) / 0.12f : 0.0f;
            a.leftArm = a.rightArm = 1.45f * aim;
            // At full aim this is -0.2, which turns both arms inward so that the hands come
            // together at the weapon.
            a.leftArmOut = a.rightArmOut = 0.1f - 0.3f * aim;
            a.bodyPitch = -0.14f * recoil;
            a.headPitch = 0.1f * aim;
            a.leftLeg = 0.2f * aim;
            a.rightLeg = -0.2f * aim;
            break;
        }
        case EnemyKind::Bomber: {
            // Wind up over the head, throw at 0.62; a fresh bomb comes to hand late.
            const float windUp = Ramp(p, 0.0f, 0.55f);
            const float thrown = Ramp(p, 0.55f, 0.68f);
            const float back = Ramp(p, 0.7f, 1.0f);
            // Each mix starts from the result of the one before: 0.3 up to 3.3 at p = 0.55, down
            // to 1.1 at 0.68, then back to 0.3 at the end, where the clip began.
            a.rightArm = glm::mix(glm::mix(0.3f, 3.3f, windUp), 1.1f, thrown);
            a.rightArm = glm::mix(a.rightArm, 0.3f, back);
            // windUp stays at 1 once reached, so (1 - thrown) is what takes it out again. The
            // twist goes from -0.35 at 0.55 to 0.25 at 0.68.
            a.bodyTwist = -0.35f * windUp * (1 - thrown) + 0.25f * thrown * (1 - back);
            a.bodyPitch = -0.12f * windUp * (1 - thrown) + 0.2f * thrown * (1 - back);
            a.leftArm = 0.8f * windUp * (1 - back);
            a.weaponShown = p < 0.62f || p > 0.9f;
            break;
        }
        case EnemyKind::Shaman: {
            // Lift the staff, thrust it forward as the missile leaves (0.58).
            const float lift = Ramp(p, 0.0f, 0.45f);
            const float thrust = Ramp(p, 0.5f, 0.62f);
            const float back = Ramp(p, 0.7f, 1.0f);
            a.rightArm = glm::mix(glm::mix(0.3f, 2.5f, lift), 1.4f, thrust);
            a.rightArm = glm::mix(a.rightArm, 0.3f, back);
            // Only the extra tilt of the thrust; Biped adds the arm's angle to it afterwards.
            a.weaponPitch = 0.7f * thrust * (1 - back);
            a.leftArm = 1.0f * lift * (1 - back);
            a.leftArmOut = 0.1f + 0.6f * lift * (1 - back);
            a.bodyPitch = -0.1f * lift * (1 - thrust) + 0.18f * thrust * (1 - back);
            break;
        }
        case EnemyKind::Golem:
        case EnemyKind::Wolf: {
            // Both fists high, slammed down at the blow (0.56).
            const float raise = Ramp(p, 0.0f, 0.45f);
            const float slam = Ramp(p, 0.48f, 0.6f);
            const float back = Ramp(p, 0.65f, 1.0f);
            // The arms are up at 0.45, wait until 0.48 and reach 0.8 at 0.6, so the blow at 0.56
            // falls within the downward swing.
            const float arm = glm::mix(glm::mix(0.1f, 2.9f, raise), 0.8f, slam);
            a.leftArm = a.rightArm = glm::mix(arm, 0.1f, back);
            a.leftArmOut = a.rightArmOut = 0.15f + 0.15f * raise * (1 - slam);
            a.bodyPitch = (-0.15f * raise * (1 - slam) + 0.35f * slam) * (1 - back);
            a.bob = -0.12f * slam * (1 - back);
            a.leftLeg = 0.25f * raise * (1 - back);
            a.rightLeg = -0.25f * raise * (1 - back);
            break;
        }
    }
}

// Fills an EnemyAngles for the pose, corrects the weapon's tilt, then builds root, hip, body and
// arms in turn, each from the one before. The legs hang from the hip and not from the body, so
// leaning or twisting the torso leaves them in place.
EnemyParts Biped(EnemyKind kind, const Humanoid& h, EnemyPose pose, float p, float time) {
    EnemyAngles a;
    const bool heavy = kind == EnemyKind::Golem;
    switch (pose) {
        case EnemyPose::Idle: {
            const float breath = std::sin(time * 2.0f * kPi / 2.6f);
            a.bob = breath * 0.012f;
            a.leftArm = 0.05f + breath * 0.03f;
            a.rightArm = 0.3f - breath * 0.03f;
            a.headPitch = breath * 0.03f;
            // Added to the breath already in bob; the two sines have different periods, so the
            // motion does not visibly repeat with each breath.
            if (kind == EnemyKind::Shaman) a.bob += std::sin(time * 1.7f) * 0.03f;  // it hovers a little
            break;
        }
        case EnemyPose::Walk: {
            const float phase = p * 2.0f * kPi;
            const float s = std::sin(phase);
            const float swing = heavy ? 0.45f : 0.65f;
            a.bob = std::abs(std::cos(phase)) * (heavy ? 0.09f : 0.05f);
            a.bodyPitch = 0.1f;
            a.bodyTwist = s * (heavy ? 0.12f : 0.07f);
            a.leftLeg = s * swing;
            a.rightLeg = -s * swing;
            // Each arm swings against the leg on its own side.
            a.leftArm = -s * 0.55f;
            a.rightArm = 0.3f + s * 0.4f;
            // Has to follow the general swing, which it replaces.
            if (kind == EnemyKind::Crossbowman) a.rightArm = 0.55f;  // the crossbow held ready
            break;
        }
        case EnemyPose::Attack:
            AttackOf(kind, p, a);
            break;
        case EnemyPose::Hurt:
            a.bodyPitch = -0.3f * (1 - p);
            a.headPitch = -0.25f * (1 - p);
            a.leftArmOut = a.rightArmOut = 0.1f + 0.5f * (1 - p);
            break;
        case EnemyPose::Death: {
            const float t = Ramp(p, 0.0f, EnemyRig::kFallShare);
            // Stops 0.08 radians short of a quarter turn, at about 85 degrees.
            a.fall = t * (kPi * 0.5f - 0.08f);
            a.leftArm = 0.7f * t;
            a.rightArm = 1.1f * t;
            a.leftArmOut = 0.1f + 0.7f * t;
            a.rightArmOut = 0.1f + 0.6f * t;
            a.leftLeg = 0.3f * t;
            a.headPitch = -0.3f * t;
            break;
        }
        case EnemyPose::Bash:
            a.headPitch = 0.45f;
            a.bodyTwist = std::sin(time * 8.0f) * 0.2f;
            a.bodyPitch = 0.15f;
            a.leftArmOut = a.rightArmOut = 0.45f;
            break;
    }
    // Uses the final arm angle, so it must come after the switch. The weapon's turn by +rightArm
    // cancels the arm's by -rightArm, leaving the lean, twist and spread.
    if (kind == EnemyKind::Crossbowman) a.weaponPitch = a.rightArm;  // the crossbow stays level
    if (kind == EnemyKind::Shaman) a.weaponPitch += a.rightArm;      // the staff stays upright

    // The fall pivots at the heels and lays the body on its back.
    const float lift = h.lying * a.fall / (kPi * 0.5f);
    const glm::mat4 root = Translate({0, lift, -0.1f}) * RotateX(-a.fall) * Translate({0, 0, 0.1f});
    const glm::mat4 hip = root * Translate({0, h.hip + a.bob, 0});
    const glm::mat4 body = hip * RotateX(a.bodyPitch) * RotateY(a.bodyTwist);
    const glm::mat4 leftArm =
        body * Translate({h.shoulderX, h.shoulderY, 0}) * RotateZ(a.leftArmOut) * RotateX(-a.leftArm);
    // The mirror of the left arm: the shoulder's x and the outward turn both change sign, the
    // forward swing does not.
    const glm::mat4 rightArm =
        body * Translate({-h.shoulderX, h.shoulderY, 0}) * RotateZ(-a.rightArmOut) * RotateX(-a.rightArm);
    EnemyParts out;
    Add(out, h.torso, body);
    Add(out, h.head, body * Translate({0, h.neck, 0}) * RotateX(a.headPitch));
    Add(out, h.arm, leftArm);
    Add(out, h.arm, rightArm);
    Add(out, h.leg, hip * Translate({h.hipX, 0, 0}) * RotateX(-a.leftLeg));
    Add(out, h.leg, hip * Translate({-h.hipX, 0, 0}) * RotateX(-a.rightLeg));
    // The grip is armLength down the arm from the shoulder, so the weapon follows the right hand.
    // Without a weapon the result has six parts.
    if (h.weapon != Model::Count && a.weaponShown)
        Add(out, h.weapon, rightArm * Translate({0, -h.armLength, 0.03f}) * RotateX(a.weaponPitch));
    return out;
}

}  // namespace

// The whole name must match, including case; an unknown model gives nullopt.
std::optional<EnemyKind> EnemyRig::KindNamed(std::string_view model) {
    constexpr std::array<std::pair<std::string_view, EnemyKind>, 5> kKinds = {{{"Wolf", EnemyKind::Wolf},
                                                                               {"Crossbowman", EnemyKind::Crossbowman},
                                                                               {"Bomber", EnemyKind::Bomber},
                                                                               {"Shaman", EnemyKind::Shaman},
                                                                               {"Golem", EnemyKind::Golem}}};
    for (const auto& [name, kind] : kKinds) {
        if (name == model) return kind;
    }
    return std::nullopt;
}

// Looks for each word anywhere in the name, and the first table entry found wins, so the table's
// order is a priority: a state called "WalkAttack" gives Attack, not Walk.
std::optional<EnemyPose> EnemyRig::PoseNamed(std::string_view state) {
    constexpr std::array<std::pair<std::string_view, EnemyPose>, 6> kWords = {{{"Death", EnemyPose::Death},
                                                                               {"Bash", EnemyPose::Bash},
                                                                               {"Attack", EnemyPose::Attack},
                                                                               {"Hurt", EnemyPose::Hurt},
                                                                               {"Walk", EnemyPose::Walk},
                                                                               {"Idle", EnemyPose::Idle}}};
    for (const auto& [word, pose] : kWords) {
        if (state.find(word) != std::string_view::npos) return pose;
    }
    return std::nullopt;
}

EnemyParts EnemyRig::Pose(EnemyKind kind, EnemyPose pose, float progress, float time) {
    // The curves below expect 0..1; past the end, an unclamped Hurt would bend the other way.
    const float p = std::clamp(progress, 0.0f, 1.0f);
    switch (kind) {
        case EnemyKind::Wolf:
            return Wolf(pose, p, time);
        case EnemyKind::Crossbowman:
            return Biped(kind, kCrossbowman, pose, p, time);
        case EnemyKind::Bomber:
            return Biped(kind, kBomber, pose, p, time);
        case EnemyKind::Shaman:
            return Biped(kind, kShaman, pose, p, time);
        case EnemyKind::Golem:
            return Biped(kind, kGolem, pose, p, time);
    }
    // Reached only by a value outside the enum; the result has no parts.
    return {};
}

}  // namespace zorvic::client
