// WorldRenderer: draws a WorldScene with one directional light, hemisphere
// ambient, distance fog and blob shadows. Models are built once at start;
// models and ground tiles wholly outside the view are skipped.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "client/GpuMesh.h"
#include "client/GroundMesh.h"
#include "client/ShaderProgram.h"
#include "client/ScreenFootprint.h"
#include "client/ViewFrustum.h"
#include "client/WorldScene.h"

namespace zorvic::client {

class WorldRenderer {
public:
    // Needs a current GL context. False with a message when the shaders fail.
    bool Init(std::string& error);
    void SetGround(const GroundDescription& ground);

    // Draws into the bound framebuffer's viewport of the given pixel size.
    void Draw(const WorldScene& scene, glm::ivec2 viewport);
    // The models alone over a transparent clear: no ground, no fog, nothing
    // faded (a portrait such as the hero in the equipment window).
    void DrawModels(const WorldScene& scene, glm::ivec2 viewport);

    static glm::vec3 ClearColor();

    // What had to stay in sight in the last picture drawn (empty without a hero).
    const ScreenFootprint& InSight() const { return inSight_; }
    // The hero's body in the last picture (HeroRig::BodyBox at its root):
    // steady through its swings, for what the interface keeps off the hero.
    const ScreenFootprint& HeroBody() const { return heroBody_; }

    // Models that cover what must stay in sight (ScreenFootprint) get this alpha.
    static constexpr float kFadedAlpha = 0.35f;

    // Ground tiles a side, in world units: small enough that a view skips most
    // of a large field, large enough that the visible ones take few draws.
    static constexpr float kGroundTileSize = 8.0f;

private:
    struct Sphere {
        glm::vec3 center{0.0f};
        float radius = 0.0f;
    };
    // The item's bounding sphere in the world.
    Sphere WorldSphere(const client::DrawItem& item) const;
    void DrawItem(const client::DrawItem& item);
    void DrawGround(const ViewFrustum& frustum);
    void DrawScene(const WorldScene& scene, glm::ivec2 viewport, bool portrait);

    ShaderProgram shader_;
    GLint uModel_ = -1, uViewProjection_ = -1, uNormalMatrix_ = -1, uTint_ = -1, uLit_ = -1;
    GLint uTowardsSun_ = -1, uSunColor_ = -1, uSkyAmbient_ = -1, uGroundAmbient_ = -1;
    GLint uCameraPosition_ = -1, uFogColor_ = -1, uFogRange_ = -1;
    std::array<GpuMesh, kModelCount> meshes_;
    std::array<Sphere, kModelCount> bounds_;
    std::array<Bounds, kModelCount> boxes_;
    std::vector<client::DrawItem> faded_;
    ScreenFootprint inSight_;
    ScreenFootprint heroBody_;
    GpuMesh groundMesh_;
    std::vector<GroundTile> groundTiles_;
};

}  // namespace zorvic::client
