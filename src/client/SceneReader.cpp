/*
 * Turns the live scene objects into one frame's WorldScene. Read copies the main camera and sends
 * each root through Visit, which walks the tree depth first, multiplies effect tints downwards and
 * adds status effects, arcs and particles. Draw then sorts each model into ground, hero, enemy or
 * plain item. The ground is gathered apart and compared with the last one, and a difference stays
 * flagged until TakeGroundChange collects it. Nothing here empties the world's item and shadow
 * lists, so Read adds to whatever the caller passes in.
 */
#include "client/SceneReader.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "client/EnemyAnimation.h"
#include "client/HeroAnimation.h"
#include "client/ParticleBurst.h"
#include "combat/IBuffable.h"
#include "effects/ATimedEffect.h"
#include "effects/ChainLine.h"
#include "effects/EffectLook.h"
#include "hero/VisualPlayerEquipment.h"
#include "platform/base/Time.h"
#include "platform/scene/Camera.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/ModelView.h"
#include "platform/scene/ParticleEffect.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/services/Log.h"

namespace zorvic::client {

namespace {

constexpr float kRespawnEarthRadius = 2.8f;

glm::vec4 Tint(platform::Color c) {
    return {c.r, c.g, c.b, c.a};
}

// What the hero's equipment slots show, by the slot's kind and the shown
// model's name (a weapon slot holds a sword, a hatchet or a pickaxe).
HeroGear GearOf(const platform::SceneObject& heroBody) {
    // Slots that are empty, or whose object is destroyed, leave their piece at its default, as
    // does a hero without the equipment behaviour. If two slots share a kind, the later one wins.
    HeroGear gear;
    const auto* equipment = heroBody.GetBehaviourInParent<hero::VisualPlayerEquipment>();
    if (!equipment) return gear;
    for (const hero::VisualSlot& slot : equipment->visualSlots) {
        const platform::SceneObject* shown = slot.currentObject;
        if (!shown || shown->IsDestroyed()) continue;
        HeroGear::Piece piece;
        if (const auto* visual = shown->GetBehaviour<hero::VisualEquipment>())
            piece.tint = Tint(visual->trailColor);
        const std::string& name = shown->name;
        if (slot.itemType == "Weapon") {
            // The name's beginning decides, and anything that is neither a hatchet nor a pickaxe
            // is shown as a sword.
            piece.model = name.starts_with("Hatchet")   ? Model::GearHatchet
                          : name.starts_with("PickAxe") ? Model::GearPickAxe
                                                        : Model::GearSword;
            gear.weapon = piece;
            // Only direct children of the weapon are searched for its glow; with several matching
            // effects the last one sets the aura.
            for (const platform::Transform* child : shown->transform.Children()) {
                const auto* effect = child->GetSceneObject().GetBehaviour<platform::ParticleEffect>();
                if (!effect) continue;
                // The alpha swings between 0.2 and 0.5. PortraitCadence leaves the aura's alpha
                // out of its comparison, so this beat does not force a portrait redraw every
                // frame.
                const float pulse = 0.35f + 0.15f * std::sin(static_cast<float>(platform::Time::time) * 7.0f);
                if (effect->effect == "WeaponFire") gear.aura = {1.0f, 0.5f, 0.15f, pulse};
                if (effect->effect == "WeaponPoison") gear.aura = {0.4f, 0.95f, 0.3f, pulse};
                if (effect->effect == "WeaponElectro") gear.aura = {0.5f, 0.75f, 1.0f, pulse};
            }
        } else if (slot.itemType == "Shield") {
            piece.model = Model::GearShield;
            gear.shield = piece;
        } else if (slot.itemType == "Helmet") {
            piece.model = Model::GearHelmet;
            gear.helmet = piece;
        } else if (slot.itemType == "Armor") {
            piece.model = Model::GearArmor;
            gear.armor = piece;
        } else if (slot.itemType == "Gloves") {
            piece.model = Model::GearGlove;
            gear.gloves = piece;
        } else if (slot.itemType == "Boots") {
            piece.model = Model::GearBoot;
            gear.boots = piece;
        }
    }
    return gear;
}

// Compares exactly and in order: the slightest move of a patch counts as a change, and so do the
// same patches listed in another order.
bool SamePatches(const std::vector<GroundPatch>& a, const std::vector<GroundPatch>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].center != b[i].center || a[i].radius != b[i].radius) return false;
    }
    return true;
}

}  // namespace

// Both limits belong to the medium stone: 0.8 and 1.25 give StoneMedium, 0.79 the small one and
// 1.3 the large one.
Model SceneReader::StoneForScale(float scale) {
    if (scale < 0.8f) return Model::StoneSmall;
    if (scale > 1.25f) return Model::StoneLarge;
    return Model::StoneMedium;
}

// Reading the flag clears it, so one change is reported to one caller only; a second call returns
// false until Read finds another difference.
bool SceneReader::TakeGroundChange() {
    const bool changed = groundChanged_;
    groundChanged_ = false;
    return changed;
}

void SceneReader::Read(const std::vector<platform::Scene*>& scenes, WorldScene& world) {
    // Without an active main camera the world's camera keeps the values it came with.
    if (const platform::Camera* camera = platform::Camera::Main(); camera && camera->IsActiveAndEnabled()) {
        const platform::Transform& t = camera->GetTransform();
        world.camera.position = t.Position();
        world.camera.rotation = t.Rotation();
        world.camera.verticalFieldOfView = camera->fieldOfView;
        world.camera.nearPlane = camera->nearClipPlane;
        world.camera.farPlane = camera->farClipPlane;
    }
    // Cleared first, so a frame in which no hero is drawn leaves no look behind from an earlier
    // one.
    hero_.reset();
    // Made afresh each frame in lists kept from the last one: no allocation.
    std::vector<GroundPatch> patches = std::move(scratchGround_.earthPatches);
    patches.clear();
    // The patch list is moved out before this assignment and back after it, as the fresh
    // description would otherwise replace the list together with its storage.
    scratchGround_ = GroundDescription{};
    scratchGround_.earthPatches = std::move(patches);
    GroundDescription& ground = scratchGround_;
    for (const platform::Scene* scene : scenes) {
        if (!scene) continue;
        scene->RootObjects(roots_);
        for (const platform::SceneObject* root : roots_) Visit(*root, world, ground, glm::vec4(1));
    }
    if (ground.min != ground_.min || ground.max != ground_.max ||
        !SamePatches(ground.earthPatches, ground_.earthPatches)) {
        // Copied, not moved, so the scratch list keeps its storage for the next frame. The flag is
        // only ever raised here: a change nobody has collected yet survives later frames without
        // one.
        ground_ = ground;
        groundChanged_ = true;
    }
}

// An inactive or destroyed object hides everything below it. Tints multiply on the way down: a
// parent's 0.5 and a child's own 0.5 give 0.25.
void SceneReader::Visit(const platform::SceneObject& object, WorldScene& world, GroundDescription& ground,
                        const glm::vec4& inherited) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    // Straight over the behaviours: this runs for every object every frame.
    // A fighter's effects tint its own models and everything under it.
    glm::vec4 tint = inherited;
    for (const auto& behaviour : object.Behaviours()) {
        if (auto* fighter = dynamic_cast<combat::IBuffable*>(behaviour.get())) {
            if (fighter->Buffs().empty()) continue;
            const effects::EffectLook look = effects::EffectLook::Of(fighter->Buffs());
            if (!look.Any()) continue;
            tint *= Tint(look.tint);
            AddEffects(*fighter, look, world);
        } else if (const auto* chain = dynamic_cast<const effects::ChainLine*>(behaviour.get())) {
            AddArc(*chain, world);
        } else if (const auto* effect = dynamic_cast<const platform::ParticleEffect*>(behaviour.get())) {
            if (const BurstLook* look = ParticleBurst::Find(effect->effect)) {
                const glm::vec3 at = object.transform.Position();
                const auto age = static_cast<float>(platform::Time::time - effect->startedAt);
                if (std::isinf(effect->duration)) {
                    // It moves with its carrier: seeded by when it began only.
                    ParticleBurst::AddLasting(*look, at, age, ParticleBurst::SeedOf({}, effect->startedAt), world);
                } else {
                    ParticleBurst::Add(*look, at, age, effect->duration,
                                       ParticleBurst::SeedOf(at, effect->startedAt), world);
                }
            }
        }
    }
    // Models wait for this second pass because the tint is complete only after all behaviours have
    // been seen; a fighter may be listed after its own ModelView.
    for (const auto& behaviour : object.Behaviours()) {
        if (const auto* view = dynamic_cast<const platform::ModelView*>(behaviour.get())) {
            if (view->IsEnabled()) Draw(object, *view, world, ground, tint);
        } else if (const auto* line = dynamic_cast<const platform::LineRenderer*>(behaviour.get())) {
            if (line->IsEnabled()) DrawLine(*line, world);
        }
    }
    for (const platform::Transform* child : object.transform.Children())
        Visit(child->GetSceneObject(), world, ground, tint);
}

void SceneReader::AddEffects(combat::IBuffable& fighter, const effects::EffectLook& look, WorldScene& world) {
    const float time = static_cast<float>(platform::Time::time);
    const glm::vec3 at = fighter.Transform().Position();
    const glm::vec3 size = effects::BodySize(fighter);
    // The mean of width and depth, but at least 0.8 so that effects on small bodies stay visible:
    // 1.2 by 1.0 gives 1.1, while 0.4 by 0.6 gives 0.5 and is raised to 0.8.
    const float girth = std::max(0.8f, 0.5f * (size.x + size.z));
    if (look.stunned) {
        // Applied from right to left: scaled, spun about their own centre, then lifted over the
        // head. Spinning after the move would swing them around the world's origin. A body 2 high
        // has them 2.3 above its position.
        const glm::mat4 stars = glm::translate(glm::mat4(1), at + glm::vec3(0, size.y * 0.9f + 0.5f, 0)) *
                                glm::rotate(glm::mat4(1), time * 3.0f, glm::vec3(0, 1, 0)) *
                                glm::scale(glm::mat4(1), glm::vec3(girth));
        world.items.push_back({Model::StunStars, stars, glm::vec4(1)});
    }
    if (look.burning) {
        // Runs from 0.7 to 1 and scales the height alone: at girth 1 the flames stand between 1.12
        // and 1.6 high, and their width holds still.
        const float flicker = 0.85f + 0.15f * std::sin(time * 17.0f);
        const glm::mat4 flames = glm::translate(glm::mat4(1), at) *
                                 glm::scale(glm::mat4(1), glm::vec3(girth * 1.3f, girth * 1.6f * flicker, girth * 1.3f));
        world.items.push_back({Model::Flames, flames, glm::vec4(1, 1, 1, 0.85f)});
    }
}

void SceneReader::AddArc(const effects::ChainLine& chain, WorldScene& world) {
    // Each stretch bends at two points that jump with the strip's frame.
    constexpr int kBends = 3;
    // The bends come from the texture offset alone, with no random state, so an arc keeps its
    // shape until the offset changes.
    const float frame = chain.textureOffset.y * 6.0f + chain.textureOffset.x * 40.0f;
    for (std::size_t i = 1; i < chain.positions.size(); ++i) {
        const glm::vec3 from = chain.positions[i - 1], to = chain.positions[i];
        const glm::vec3 along = to - from;
        const float length = glm::length(along);
        // Two points in the same place have no direction; dividing by their length would put NaNs
        // into the matrices.
        if (length < 1e-3f) continue;
        const glm::vec3 forward = along / length;
        // Close to vertical, the cross product with the up axis shrinks towards zero and cannot be
        // normalised reliably, so the x axis stands in. The segments below do the same.
        const glm::vec3 side = std::abs(forward.y) > 0.95f ? glm::vec3(1, 0, 0)
                                                           : glm::normalize(glm::cross(glm::vec3(0, 1, 0), forward));
        const glm::vec3 up = glm::cross(forward, side);
        glm::vec3 last = from;
        for (int k = 1; k <= kBends; ++k) {
            const float t = static_cast<float>(k) / kBends;
            glm::vec3 next = from + along * t;
            // Points at t = 1/3 and 2/3 are pushed aside, the last one is not, so neighbouring
            // stretches meet exactly at the chain's positions.
            if (k < kBends) {
                // 7 and 3 keep the seeds within a chain apart: the first stretch adds 10 and 13,
                // the second 17 and 20.
                const float seed = frame + static_cast<float>(i * 7 + k * 3);
                next += side * (0.35f * std::sin(seed * 12.9898f)) + up * (0.25f * std::sin(seed * 78.233f));
            }
            const glm::vec3 step = next - last;
            const float stepLength = glm::length(step);
            if (stepLength > 1e-3f) {
                const glm::vec3 z = step / stepLength;
                const glm::vec3 x = std::abs(z.y) > 0.95f ? glm::vec3(1, 0, 0)
                                                          : glm::normalize(glm::cross(glm::vec3(0, 1, 0), z));
                const glm::vec3 y = glm::cross(z, x);
                // The columns are the segment's axes and its start. Only z carries the length, so
                // the model's point (0, 0, 1) lands on `next` while its thickness stays the same
                // for any length.
                glm::mat4 segment(1);
                segment[0] = glm::vec4(x, 0);
                segment[1] = glm::vec4(y, 0);
                segment[2] = glm::vec4(z * stepLength, 0);
                segment[3] = glm::vec4(last, 1);
                world.items.push_back({Model::ChainArc, segment, Tint(chain.color)});
            }
            last = next;
        }
    }
}

// The order of the cases matters: ground, hero and enemies have names handled apart and return
// early, so the lookup by model name sees only what is left.
void SceneReader::Draw(const platform::SceneObject& object, const platform::ModelView& view,
                       WorldScene& world, GroundDescription& ground, const glm::vec4& tint) {
    const platform::Transform& t = object.transform;
    const glm::vec3 position = t.Position();
    if (view.model == kGroundModel) {
        const glm::vec3 scale = t.LossyScale();
        // Treats the ground as a unit square scaled about its position, with its rotation ignored:
        // scale 40 at x = 10 covers -10 to 30. A mirrored, negative scale gives the same area. The
        // last ground visited sets the bounds.
        const glm::vec2 half(std::abs(scale.x) * 0.5f, std::abs(scale.z) * 0.5f);
        ground.min = glm::vec2(position.x, position.z) - half;
        ground.max = glm::vec2(position.x, position.z) + half;
        return;
    }
    // Added ahead of the hero and enemy cases, which return early, so they get their shadows too.
    // The size follows the world scale: 0.5 at scale 2 gives 1.
    if (view.shadow > 0.0f) world.shadows.push_back({position, view.shadow * std::abs(t.LossyScale().x)});
    if (view.model == kHeroModel) {
        const HeroAnimation pose = HeroAnimation::Of(object);
        // The kept look has the view's own tint only; the tint from effects goes into the drawn
        // hero below.
        hero_ = HeroLook{GearOf(object), Tint(view.tint)};
        world.AddHero(t.LocalToWorldMatrix(), pose.pose, pose.time, pose.speed, Tint(view.tint) * tint,
                      hero_->gear);
        return;
    }
    if (const auto kind = EnemyRig::KindNamed(view.model)) {
        world.AddEnemy(*kind, t.LocalToWorldMatrix(), EnemyAnimation::Of(object), Tint(view.tint) * tint);
        return;
    }
    const auto model = view.model == kStoneBySize ? std::optional<Model>(StoneForScale(t.LossyScale().x))
                                                  : ModelFromName(view.model);
    if (!model) {
        // The insert succeeds only the first time a name is seen, so an unknown model is logged
        // once and not on every frame.
        if (warned_.insert(view.model).second) {
            platform::Log::Warning("ModelView: no model named \"" + view.model + "\" (on " + object.name +
                                   ")");
        }
        return;
    }
    // The respawn point is drawn as an item as well. Its patch has a fixed radius whatever the
    // object's scale, and moving it makes Read report a ground change.
    if (*model == Model::RespawnPoint)
        ground.earthPatches.push_back({{position.x, position.z}, kRespawnEarthRadius});
    world.items.push_back({*model, t.LocalToWorldMatrix(), Tint(view.tint) * tint});
}

// Takes the line's own colour: the tint passed down the tree reaches models, not lines.
void SceneReader::DrawLine(const platform::LineRenderer& line, WorldScene& world) {
    world.AddLine(line.positions.data(), line.positions.size(), line.width, Tint(line.color));
}

}  // namespace zorvic::client
