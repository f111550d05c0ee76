#include "client/SceneReader.h"

#include <cmath>

#include "client/EnemyAnimation.h"
#include "client/HeroAnimation.h"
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
            piece.model = name.starts_with("Hatchet")   ? Model::GearHatchet
                          : name.starts_with("PickAxe") ? Model::GearPickAxe
                                                        : Model::GearSword;
            gear.weapon = piece;
            for (const platform::Transform* child : shown->transform.Children()) {
                const auto* effect = child->GetSceneObject().GetBehaviour<platform::ParticleEffect>();
                if (!effect) continue;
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

bool SamePatches(const std::vector<GroundPatch>& a, const std::vector<GroundPatch>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].center != b[i].center || a[i].radius != b[i].radius) return false;
    }
    return true;
}

}  // namespace

Model SceneReader::StoneForScale(float scale) {
    if (scale < 0.8f) return Model::StoneSmall;
    if (scale > 1.25f) return Model::StoneLarge;
    return Model::StoneMedium;
}

bool SceneReader::TakeGroundChange() {
    const bool changed = groundChanged_;
    groundChanged_ = false;
    return changed;
}

void SceneReader::Read(const std::vector<platform::Scene*>& scenes, WorldScene& world) {
    if (const platform::Camera* camera = platform::Camera::Main(); camera && camera->IsActiveAndEnabled()) {
        const platform::Transform& t = camera->GetTransform();
        world.camera.position = t.Position();
        world.camera.rotation = t.Rotation();
        world.camera.verticalFieldOfView = camera->fieldOfView;
        world.camera.nearPlane = camera->nearClipPlane;
        world.camera.farPlane = camera->farClipPlane;
    }
    // Made afresh each frame in lists kept from the last one: no allocation.
    std::vector<GroundPatch> patches = std::move(scratchGround_.earthPatches);
    patches.clear();
    scratchGround_ = GroundDescription{};
    scratchGround_.earthPatches = std::move(patches);
    GroundDescription& ground = scratchGround_;
    for (const platform::Scene* scene : scenes) {
        if (!scene) continue;
        scene->RootObjects(roots_);
        for (const platform::SceneObject* root : roots_) Visit(*root, world, ground);
    }
    if (ground.min != ground_.min || ground.max != ground_.max ||
        !SamePatches(ground.earthPatches, ground_.earthPatches)) {
        ground_ = ground;
        groundChanged_ = true;
    }
}

void SceneReader::Visit(const platform::SceneObject& object, WorldScene& world, GroundDescription& ground) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    // Straight over the behaviours: this runs for every object every frame.
    for (const auto& behaviour : object.Behaviours()) {
        if (const auto* view = dynamic_cast<const platform::ModelView*>(behaviour.get())) {
            if (view->IsEnabled()) Draw(object, *view, world, ground);
        } else if (const auto* line = dynamic_cast<const platform::LineRenderer*>(behaviour.get())) {
            if (line->IsEnabled()) DrawLine(*line, world);
        }
    }
    for (const platform::Transform* child : object.transform.Children())
        Visit(child->GetSceneObject(), world, ground);
}

void SceneReader::Draw(const platform::SceneObject& object, const platform::ModelView& view,
                       WorldScene& world, GroundDescription& ground) {
    const platform::Transform& t = object.transform;
    const glm::vec3 position = t.Position();
    if (view.model == kGroundModel) {
        const glm::vec3 scale = t.LossyScale();
        const glm::vec2 half(std::abs(scale.x) * 0.5f, std::abs(scale.z) * 0.5f);
        ground.min = glm::vec2(position.x, position.z) - half;
        ground.max = glm::vec2(position.x, position.z) + half;
        return;
    }
    if (view.shadow > 0.0f) world.shadows.push_back({position, view.shadow * std::abs(t.LossyScale().x)});
    if (view.model == kHeroModel) {
        const HeroAnimation pose = HeroAnimation::Of(object);
        world.AddHero(t.LocalToWorldMatrix(), pose.pose, pose.time, pose.speed, Tint(view.tint),
                      GearOf(object));
        return;
    }
    if (const auto kind = EnemyRig::KindNamed(view.model)) {
        world.AddEnemy(*kind, t.LocalToWorldMatrix(), EnemyAnimation::Of(object), Tint(view.tint));
        return;
    }
    const auto model = view.model == kStoneBySize ? std::optional<Model>(StoneForScale(t.LossyScale().x))
                                                  : ModelFromName(view.model);
    if (!model) {
        if (warned_.insert(view.model).second) {
            platform::Log::Warning("ModelView: no model named \"" + view.model + "\" (on " + object.name +
                                   ")");
        }
        return;
    }
    if (*model == Model::RespawnPoint)
        ground.earthPatches.push_back({{position.x, position.z}, kRespawnEarthRadius});
    world.items.push_back({*model, t.LocalToWorldMatrix(), Tint(view.tint)});
}

void SceneReader::DrawLine(const platform::LineRenderer& line, WorldScene& world) {
    world.AddLine(line.positions.data(), line.positions.size(), line.width, Tint(line.color));
}

}  // namespace zorvic::client
