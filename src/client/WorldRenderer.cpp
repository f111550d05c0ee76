/*
 * Turns a WorldScene into OpenGL draws, with one shader for models, ground and shadows. Init must
 * succeed first: it builds the shader and uploads each model along with the box and sphere used to
 * test it. Draw and DrawModels both run DrawScene, whose passes build on each other's depth
 * buffer: solid models, ground, shadows and blended models, then see-through ones from far to
 * near. The screen area to keep in sight is gathered before the solid pass, which uses it to
 * decide which models move to `faded_`.
 */
#include "client/WorldRenderer.h"

#include <algorithm>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "client/HeroRig.h"
#include "client/ModelLibrary.h"
#include "client/Palette.h"

namespace zorvic::client {

namespace {

// The world position is passed on for the fog distance. Normals get their own matrix because the
// model matrix would tilt them on unevenly scaled models.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec4 vColor;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

// Ambient light follows the normal's height: straight up takes the sky colour, straight down the
// ground colour, sideways half of each. Fog is squared so it starts gently: halfway through its
// range it mixes in 0.25, not 0.5. Unlit models skip the light but still get fog, and fog leaves
// alpha alone.
constexpr const char* kFragmentShader = R"(
in vec3 vNormal;
in vec4 vColor;
in vec3 vWorld;
uniform vec4 uTint;
uniform int uLit;
uniform vec3 uTowardsSun;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 albedo = vColor * uTint;
    vec3 color = albedo.rgb;
    if (uLit != 0) {
        vec3 n = normalize(vNormal);
        float sun = max(dot(n, uTowardsSun), 0.0);
        vec3 ambient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
        color = albedo.rgb * (ambient + uSunColor * sun * 0.75);
    }
    float distanceToEye = length(vWorld - uCameraPosition);
    float fog = clamp((distanceToEye - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    fragColor = vec4(mix(color, uFogColor, fog * fog), albedo.a);
}
)";

}  // namespace

// Also serves as the fog colour in DrawScene, so distant things dissolve into the background.
glm::vec3 WorldRenderer::ClearColor() {
    return palette::kSky;
}

bool WorldRenderer::Init(std::string& error) {
    if (!shader_.Build(kVertexShader, kFragmentShader, error)) return false;
    const std::pair<GLint*, const char*> uniforms[] = {{&uModel_, "uModel"},
                                                       {&uViewProjection_, "uViewProjection"},
                                                       {&uNormalMatrix_, "uNormalMatrix"},
                                                       {&uTint_, "uTint"},
                                                       {&uLit_, "uLit"},
                                                       {&uTowardsSun_, "uTowardsSun"},
                                                       {&uSunColor_, "uSunColor"},
                                                       {&uSkyAmbient_, "uSkyAmbient"},
                                                       {&uGroundAmbient_, "uGroundAmbient"},
                                                       {&uCameraPosition_, "uCameraPosition"},
                                                       {&uFogColor_, "uFogColor"},
                                                       {&uFogRange_, "uFogRange"}};
    for (const auto& [location, name] : uniforms) *location = shader_.Location(name);
    for (int i = 0; i < kModelCount; ++i) {
        const MeshData mesh = ModelLibrary::Build(static_cast<Model>(i));
        const Bounds box = mesh.ComputeBounds();
        // The sphere sits at the box's centre and reaches its corners: a box from (-1, 0, -1) to
        // (1, 2, 1) gives centre (0, 1, 0) and radius 1.73.
        bounds_[static_cast<std::size_t>(i)] = {(box.min + box.max) * 0.5f,
                                                glm::length(box.max - box.min) * 0.5f};
        boxes_[static_cast<std::size_t>(i)] = box;
        meshes_[static_cast<std::size_t>(i)].Upload(mesh);
    }
    SetGround(GroundDescription{});  // until the scenes name theirs
    return true;
}

void WorldRenderer::SetGround(const GroundDescription& ground) {
    MeshData mesh = GroundMesh::Build(ground);
    // The tiles' index ranges refer to the mesh as grouping leaves it, so the upload must come
    // after and use this same mesh.
    groundTiles_ = GroundMesh::GroupIntoTiles(mesh, kGroundTileSize);
    groundMesh_.Upload(mesh);
}

// Scales the radius by the longest of the matrix's three axes, so a model stretched unevenly still
// fits: scale (1, 3, 1) turns 1.73 into about 5.2. The item's model must be in range, which
// DrawScene's `inView` checks first.
WorldRenderer::Sphere WorldRenderer::WorldSphere(const client::DrawItem& item) const {
    const Sphere& local = bounds_[static_cast<std::size_t>(item.model)];
    const float scale =
        std::max({glm::length(glm::vec3(item.world[0])), glm::length(glm::vec3(item.world[1])),
                  glm::length(glm::vec3(item.world[2]))});
    return {glm::vec3(item.world * glm::vec4(local.center, 1.0f)), local.radius * scale};
}

void WorldRenderer::DrawGround(const ViewFrustum& frustum) {
    // Neighbouring tiles in view are neighbouring index runs: one draw each stretch.
    std::uint32_t first = 0, count = 0;
    for (const GroundTile& tile : groundTiles_) {
        if (frustum.BoxVisible(tile.bounds.min, tile.bounds.max)) {
            // A count of zero means no stretch is open, so this tile starts one. Tiles seen, seen,
            // hidden, seen take two draws.
            if (count == 0) first = tile.firstIndex;
            count += tile.indexCount;
        } else if (count > 0) {
            groundMesh_.DrawRange(first, count);
            count = 0;
        }
    }
    // A stretch that reaches the end of the list has no hidden tile after it to close it.
    if (count > 0) groundMesh_.DrawRange(first, count);
}

void WorldRenderer::DrawItem(const client::DrawItem& item) {
    const auto index = static_cast<std::size_t>(item.model);
    if (index >= meshes_.size()) return;
    ShaderProgram::Set(uModel_, item.world);
    // The inverse transpose keeps normals perpendicular to their surfaces under uneven scale; the
    // shader restores their length.
    ShaderProgram::Set(uNormalMatrix_, glm::transpose(glm::inverse(glm::mat3(item.world))));
    ShaderProgram::Set(uTint_, item.tint);
    ShaderProgram::Set(uLit_, ModelLibrary::Look(item.model).lit ? 1 : 0);
    meshes_[index].Draw();
}

void WorldRenderer::Draw(const WorldScene& scene, glm::ivec2 viewport) {
    DrawScene(scene, viewport, false);
}

void WorldRenderer::DrawModels(const WorldScene& scene, glm::ivec2 viewport) {
    DrawScene(scene, viewport, true);
}

void WorldRenderer::DrawScene(const WorldScene& scene, glm::ivec2 viewport, bool portrait) {
    glViewport(0, 0, viewport.x, viewport.y);
    const glm::vec3 sky = ClearColor();
    // A portrait's clear is transparent black: the picture comes out with its alpha premultiplied.
    if (portrait) {
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    } else {
        glClearColor(sky.r, sky.g, sky.b, 1.0f);
    }
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The view mirrors the scene's handedness, so outward faces come out clockwise.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);

    // A viewport without height gets aspect 1 instead of a division by zero.
    const float aspect =
        viewport.y > 0 ? static_cast<float>(viewport.x) / static_cast<float>(viewport.y) : 1.0f;
    const glm::mat4 viewProjection = scene.camera.ProjectionMatrix(aspect) * scene.camera.ViewMatrix();
    const ViewFrustum frustum(viewProjection);
    auto inView = [&](const client::DrawItem& item) {
        // Must come before WorldSphere, which indexes `bounds_` unchecked.
        if (static_cast<std::size_t>(item.model) >= meshes_.size()) return false;
        const Sphere sphere = WorldSphere(item);
        return frustum.SphereVisible(sphere.center, sphere.radius);
    };
    // Uniforms go to the program in use, so this precedes the Set calls here and in DrawItem.
    shader_.Use();
    ShaderProgram::Set(uViewProjection_, viewProjection);
    // Normalised here because the shader uses the direction as it comes.
    ShaderProgram::Set(uTowardsSun_, glm::normalize(scene.sun.towardsSun));
    ShaderProgram::Set(uSunColor_, palette::kSunColor);
    ShaderProgram::Set(uSkyAmbient_, palette::kAmbientSky);
    ShaderProgram::Set(uGroundAmbient_, palette::kAmbientGround);
    ShaderProgram::Set(uCameraPosition_, scene.camera.position);
    ShaderProgram::Set(uFogColor_, sky);
    // A portrait's few metres need no fog: its range starts past the far plane.
    const float far = scene.camera.farPlane;
    // With a far plane at 100, world fog runs from 25 to 90, so models are fully fogged before the
    // far plane cuts them off.
    ShaderProgram::Set(uFogRange_,
                       portrait ? glm::vec2(far * 2.0f, far * 3.0f) : glm::vec2(far * 0.25f, far * 0.9f));
    // Blended models over the transparent clear keep the picture's coverage in alpha.
    if (portrait) {
        // Alpha adds up with a factor of one: a half-opaque model over the empty clear leaves 0.5,
        // where the plain blend would leave 0.25.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    } else {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }

    // Indexes `boxes_` unchecked; both uses below come after `inView` has accepted the item.
    auto footprint = [&](const client::DrawItem& item) {
        return ScreenFootprint::Of(boxes_[static_cast<std::size_t>(item.model)], item.world, viewProjection);
    };
    heroBody_ = scene.heroRoot ? ScreenFootprint::Of(HeroRig::BodyBox(), *scene.heroRoot, viewProjection)
                               : ScreenFootprint{};
    ScreenFootprint& inSight = inSight_;
    // Stays empty for a portrait, so no model there is faded for covering something.
    inSight = ScreenFootprint{};
    for (const auto& item : scene.items) {
        if (!portrait && item.keepInSight && inView(item)) inSight.Add(footprint(item));
    }
    // Keeps its capacity, so later frames can reuse the memory.
    faded_.clear();
    for (const auto& item : scene.items) {
        if (ModelLibrary::Look(item.model).blended || !inView(item)) continue;
        // A body fading out (a dead enemy) joins the see-through pass.
        if (item.tint.a < 1.0f) {
            // Tested before the covering check, so a body already fading keeps its own alpha and
            // is not dimmed twice.
            faded_.push_back(item);
            continue;
        }
        // Items to keep in sight are never faded for covering one another. The footprint comes
        // last, being the costly test.
        if (!item.keepInSight && !inSight.empty && footprint(item).Covers(inSight)) {
            faded_.push_back(item);
            // Changes the copy in `faded_`, not the scene's item.
            faded_.back().tint.a *= kFadedAlpha;
            continue;
        }
        DrawItem(item);
    }
    // The ground after what stands on it: the depth test then spares the
    // pixels they cover.
    if (!portrait) {
        // The ground mesh is already in world coordinates. DrawGround sets no uniforms, so without
        // these it would take the last model's matrix and tint.
        ShaderProgram::Set(uModel_, glm::mat4(1.0f));
        ShaderProgram::Set(uNormalMatrix_, glm::mat3(1.0f));
        ShaderProgram::Set(uTint_, glm::vec4(1.0f));
        ShaderProgram::Set(uLit_, 1);
        DrawGround(frustum);
    }

    // Shadows and markers: blended over the ground, not hiding each other.
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const auto& shadow : scene.shadows) {
        // Held just above height zero whatever the height of its position, so a shadow stays down
        // when its owner rises and does not flicker against flat ground.
        const glm::vec3 at(shadow.position.x, 0.02f, shadow.position.z);
        if (!frustum.SphereVisible(at, shadow.radius)) continue;
        // Scales first, then moves: with radius 0.5 at x 3, the model's point at x 1 lands at 3.5.
        const glm::mat4 world =
            glm::translate(glm::mat4(1.0f), at) * glm::scale(glm::mat4(1.0f), glm::vec3(shadow.radius));
        DrawItem({Model::BlobShadow, world, glm::vec4(1.0f)});
    }
    for (const auto& item : scene.items) {
        if (ModelLibrary::Look(item.model).blended && inView(item)) DrawItem(item);
    }
    // What stands between the camera and the hero, see-through, far ones first.
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    const glm::vec3 eye = scene.camera.position;
    // Measures to each model's origin, the matrix's last column. Far ones must come first because
    // this pass writes depth: a near model drawn early would reject those behind it instead of
    // blending over them.
    std::sort(faded_.begin(), faded_.end(), [eye](const client::DrawItem& a, const client::DrawItem& b) {
        return glm::distance(glm::vec3(a.world[3]), eye) > glm::distance(glm::vec3(b.world[3]), eye);
    });
    for (const auto& item : faded_) DrawItem(item);
    // Depth writes must be on when the method ends, since the next glClear skips the depth buffer
    // while they are off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Leaves no mesh's vertex array bound for later GL calls to alter.
    glBindVertexArray(0);
}

}  // namespace zorvic::client
