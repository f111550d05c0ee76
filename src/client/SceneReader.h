// SceneReader: turns the loaded scenes into what the world view draws: the
// main camera, the ground, every active object's ModelView (its model at the
// object's transform, its blob shadow), the hero and the enemies posed from
// their animators, and every LineRenderer (an aiming line). A fighter's
// effects show on its body: its models take the effects' tint (poison green,
// slow blue), a stun puts turning stars over its head, a burn flames at its
// feet, and a lightning chain's line is drawn as a jagged arc. A short effect
// (ParticleEffect: sparks, an explosion, chips) is drawn as its ParticleBurst.
// Only reads: nothing in the scenes changes.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/GroundMesh.h"
#include "client/WorldScene.h"
#include "platform/scene/Scene.h"

namespace zorvic::platform {
class LineRenderer;
class ModelView;
class SceneObject;
}  // namespace zorvic::platform

namespace zorvic::combat {
class IBuffable;
}

namespace zorvic::effects {
class ChainLine;
struct EffectLook;
}  // namespace zorvic::effects

namespace zorvic::client {

class SceneReader {
public:
    static constexpr std::string_view kGroundModel = "Ground";
    static constexpr std::string_view kHeroModel = "Hero";
    // A stone whose look follows its size: the small, normal or big stone by the
    // object's world scale (nodes are scaled by their size class).
    static constexpr std::string_view kStoneBySize = "Stone";
    static Model StoneForScale(float scale);

    void Read(const std::vector<platform::Scene*>& scenes, WorldScene& world);

    // The ground the scenes ask for (a "Ground" model: its position is the
    // middle, its scale the size in x and z), with bare earth around respawn
    // points; a default field around the origin when there is none.
    const GroundDescription& Ground() const { return ground_; }
    // True once after the ground changed (the renderer rebuilds its mesh then).
    bool TakeGroundChange();

    // What the hero wore in the last read and its own tint (effects aside);
    // nothing when no hero was drawn.
    struct HeroLook {
        HeroGear gear;
        glm::vec4 tint{1.0f};
    };
    const std::optional<HeroLook>& Hero() const { return hero_; }

private:
    void Visit(const platform::SceneObject& object, WorldScene& world, GroundDescription& ground,
               const glm::vec4& tint);
    void Draw(const platform::SceneObject& object, const platform::ModelView& view, WorldScene& world,
              GroundDescription& ground, const glm::vec4& tint);
    void DrawLine(const platform::LineRenderer& line, WorldScene& world);
    static void AddEffects(combat::IBuffable& fighter, const effects::EffectLook& look, WorldScene& world);
    static void AddArc(const effects::ChainLine& chain, WorldScene& world);

    GroundDescription ground_;
    std::optional<HeroLook> hero_;
    bool groundChanged_ = true;
    GroundDescription scratchGround_;
    std::vector<platform::SceneObject*> roots_;
    std::set<std::string> warned_;
};

}  // namespace zorvic::client
