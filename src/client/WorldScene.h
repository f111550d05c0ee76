// WorldScene: what the world view draws in one frame over the ground: the
// camera, the sun, the models with their world matrices and the blob shadows.
// The client fills it from the game's scene objects each frame (SceneReader);
// tests fill it by hand.
#pragma once

#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "client/CameraView.h"
#include "client/EnemyAnimation.h"
#include "client/GroundMesh.h"
#include "client/HeroRig.h"
#include "client/Model.h"

namespace zorvic::client {

struct DrawItem {
    Model model;
    glm::mat4 world{1.0f};
    glm::vec4 tint{1.0f};  // multiplies the model's colours (a hit flash, a faded marker)
    // Part of what must stay in sight (the hero and what it carries): every
    // other model that covers these from the front is drawn see-through.
    bool keepInSight = false;
};

struct BlobShadowItem {
    glm::vec3 position{0.0f};  // on the ground under the caster
    float radius = 0.5f;
};

struct Sun {
    glm::vec3 towardsSun = glm::normalize(glm::vec3(-0.45f, 0.8f, -0.35f));
};

// What the hero wears, as the client draws it: a model and tint per piece.
struct HeroGear {
    struct Piece {
        Model model = Model::Count;  // Count: nothing worn there
        glm::vec4 tint{1.0f};
        bool Worn() const { return model != Model::Count; }
        bool operator==(const Piece&) const = default;
    };
    Piece weapon, shield, helmet, armor, gloves, boots;
    // The weapon's element glow (alpha 0: none).
    glm::vec4 aura{0.0f};

    bool operator==(const HeroGear&) const = default;
};

struct WorldScene {
    CameraView camera;
    Sun sun;
    std::vector<DrawItem> items;
    std::vector<BlobShadowItem> shadows;
    // The hero's root (its world matrix) when it is drawn.
    std::optional<glm::mat4> heroRoot;

    void Clear() {
        items.clear();
        shadows.clear();
        heroRoot.reset();
    }
    // The hero's posed parts at `root` (its world matrix), kept in sight.
    // A worn weapon takes the sword's place; the rest sit on their joints.
    void AddHero(const glm::mat4& root, HeroPose pose, float time, float swingSpeed,
                 glm::vec4 tint = glm::vec4(1), const HeroGear& gear = {});
    // An enemy's posed parts at `root`: a fresh hit flashes them, a dying
    // body fades (drawn see-through).
    void AddEnemy(EnemyKind kind, const glm::mat4& root, const EnemyAnimation& animation,
                  glm::vec4 tint = glm::vec4(1));
    // A line through world points, as a flat band `width` across.
    void AddLine(const glm::vec3* points, std::size_t count, float width, glm::vec4 color);
};

}  // namespace zorvic::client
