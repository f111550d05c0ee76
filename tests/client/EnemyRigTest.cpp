/*
 * Checks how enemies are posed from separate model parts and how those poses reach the list of
 * things to draw. The rig tests ask for a kind, a pose and a progress from 0 to 1, then measure
 * the returned parts through the helpers at the top. The animation tests run in the other
 * direction: an animator or a scene is set up, its state is read as pose, progress, fade and
 * flash, and the resulting draw items are inspected. Forward is +z and the ground is at y = 0
 * throughout.
 */
#include "client/EnemyRig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "client/EnemyAnimation.h"
#include "client/MeshData.h"
#include "client/ModelLibrary.h"
#include "client/SceneReader.h"
#include "client/WorldScene.h"
#include "platform/animation/Animator.h"
#include "platform/base/Service.h"
#include "platform/scene/LineRenderer.h"
#include "platform/scene/ModelView.h"
#include "platform/scene/Scene.h"

namespace zorvic::client {
namespace {

// The loops below visit just the kinds and poses listed here, so a new one is not covered until it
// is added.
constexpr EnemyKind kKinds[] = {EnemyKind::Wolf, EnemyKind::Crossbowman, EnemyKind::Bomber, EnemyKind::Shaman,
                                EnemyKind::Golem};
constexpr EnemyPose kPoses[] = {EnemyPose::Idle,  EnemyPose::Walk,  EnemyPose::Attack,
                                EnemyPose::Hurt,  EnemyPose::Death, EnemyPose::Bash};

// Where the posed parts reach, in root space, from the corners of their meshes.
Bounds Reach(const EnemyParts& posed) {
    // The box starts inside out, so the first corner replaces both limits. With no parts it would
    // stay that way.
    Bounds reach{glm::vec3(1e9f), glm::vec3(-1e9f)};
    for (int i = 0; i < posed.count; ++i) {
        const HeroPart& part = posed.parts[static_cast<std::size_t>(i)];
        const Bounds b = ModelLibrary::Build(part.model).ComputeBounds();
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits of the corner number choose max or min for x, y and z. Corner 5
            // is binary 101: max x, min y, max z. All eight corners are needed because a part may
            // be rotated, and then its two extreme corners no longer bound it. The result can be
            // somewhat larger than the mesh itself.
            const glm::vec3 local((corner & 1) ? b.max.x : b.min.x, (corner & 2) ? b.max.y : b.min.y,
                                  (corner & 4) ? b.max.z : b.min.z);
            const glm::vec3 p(part.local * glm::vec4(local, 1.0f));
            reach.min = glm::min(reach.min, p);
            reach.max = glm::max(reach.max, p);
        }
    }
    return reach;
}

float Height(EnemyKind kind) {
    // The height is the top of the idle pose above y = 0, not the distance from the lowest point
    // to the highest.
    return Reach(EnemyRig::Pose(kind, EnemyPose::Idle, 0, 0)).max.y;
}

bool Shows(const EnemyParts& posed, Model model) {
    // Entries from count onwards are not part of the pose, so the search stops there.
    for (int i = 0; i < posed.count; ++i)
        if (posed.parts[static_cast<std::size_t>(i)].model == model) return true;
    return false;
}

glm::vec3 OriginOf(const EnemyParts& posed, Model model) {
    for (int i = 0; i < posed.count; ++i)
        if (posed.parts[static_cast<std::size_t>(i)].model == model)
            return glm::vec3(posed.parts[static_cast<std::size_t>(i)].local[3]);
    // ASSERT macros return void and cannot be used in a function with a result, so this records a
    // failure and the caller goes on with the origin. When a model occurs more than once, the
    // first match is the one returned.
    ADD_FAILURE() << "no " << ModelName(model);
    return glm::vec3(0);
}

// Names the rig does not know give an empty result, so other models such as the hero or a tree are
// not mistaken for enemies.
TEST(EnemyRigTest, ModelNamesAndStateNamesMapToKindsAndPoses) {
    EXPECT_EQ(EnemyRig::KindNamed("Wolf"), EnemyKind::Wolf);
    EXPECT_EQ(EnemyRig::KindNamed("Crossbowman"), EnemyKind::Crossbowman);
    EXPECT_EQ(EnemyRig::KindNamed("Bomber"), EnemyKind::Bomber);
    EXPECT_EQ(EnemyRig::KindNamed("Shaman"), EnemyKind::Shaman);
    EXPECT_EQ(EnemyRig::KindNamed("Golem"), EnemyKind::Golem);
    EXPECT_FALSE(EnemyRig::KindNamed("Hero"));
    EXPECT_FALSE(EnemyRig::KindNamed("Tree"));
    EXPECT_EQ(EnemyRig::PoseNamed("Walk"), EnemyPose::Walk);
    EXPECT_EQ(EnemyRig::PoseNamed("Attack"), EnemyPose::Attack);
    EXPECT_EQ(EnemyRig::PoseNamed("Hurt"), EnemyPose::Hurt);
    EXPECT_EQ(EnemyRig::PoseNamed("Death"), EnemyPose::Death);
    EXPECT_EQ(EnemyRig::PoseNamed("Bash"), EnemyPose::Bash);
    EXPECT_FALSE(EnemyRig::PoseNamed("Dance"));
}

// Each kind is told apart by its own parts and its own size.
TEST(EnemyRigTest, EveryKindHasItsOwnPartsAndStandsOnTheGround) {
    std::set<Model> seen;
    for (const EnemyKind kind : kKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        for (const EnemyPose pose : kPoses) {
            for (const float progress : {0.0f, 0.3f, 0.6f, 1.0f}) {
                const EnemyParts posed = EnemyRig::Pose(kind, pose, progress, 1.3f);
                ASSERT_GE(posed.count, 6);
                const Bounds reach = Reach(posed);
                // The lowest corner must stay within 0.2 of the ground in each pose, including the
                // fall, so that nobody sinks or floats.
                EXPECT_GT(reach.min.y, -0.2f) << static_cast<int>(pose) << " at " << progress;
                EXPECT_LT(reach.min.y, 0.2f) << static_cast<int>(pose) << " at " << progress;
            }
        }
        const EnemyParts idle = EnemyRig::Pose(kind, EnemyPose::Idle, 0, 0);
        // A kind may use one model several times, as the wolf does with its legs. Gathering them
        // in a set of its own first keeps such repeats from being reported as shared with an
        // earlier kind.
        std::set<Model> own;
        for (int i = 0; i < idle.count; ++i) own.insert(idle.parts[static_cast<std::size_t>(i)].model);
        for (const Model model : own) EXPECT_FALSE(seen.contains(model)) << ModelName(model) << " shared";
        seen.insert(own.begin(), own.end());
    }
    EXPECT_LT(Height(EnemyKind::Wolf), Height(EnemyKind::Bomber));
    EXPECT_LT(Height(EnemyKind::Bomber), Height(EnemyKind::Crossbowman));
    EXPECT_GT(Height(EnemyKind::Golem), 2.0f);
    EXPECT_GT(Height(EnemyKind::Shaman), Height(EnemyKind::Crossbowman));  // its tall hat
}

TEST(EnemyRigTest, WalkingMovesTheLegsInTurn) {
    for (const EnemyKind kind : kKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The first two leg-like parts' feet, a quarter and three quarters into the cycle.
        auto feet = [kind](float progress) {
            const EnemyParts posed = EnemyRig::Pose(kind, EnemyPose::Walk, progress, 0);
            std::vector<float> z;
            for (int i = 0; i < posed.count; ++i) {
                const HeroPart& part = posed.parts[static_cast<std::size_t>(i)];
                const std::string_view name = ModelName(part.model);
                // The foot is taken as a point 0.4 below the leg's origin in the leg's own space,
                // so swinging the leg moves it along z even when the hip stays still.
                if (name.ends_with("Leg")) z.push_back((part.local * glm::vec4(0, -0.4f, 0, 1)).z);
            }
            return z;
        };
        // The wolf's stride takes half of the progress range, so its samples fall at 0.125 and
        // 0.375, where the others use 0.25 and 0.75.
        const float quarter = kind == EnemyKind::Wolf ? 0.125f : 0.25f;
        const auto a = feet(quarter), b = feet(quarter * 3);
        ASSERT_GE(a.size(), 2u);
        EXPECT_GT(std::abs(a[0] - a[1]) + std::abs(b[0] - b[1]), 0.2f);
        // The gap between the feet must change sign between the samples. Gaps of 0.3 and -0.3
        // multiply to -0.09, while legs moving together would give no negative product. The line
        // above rules out a gap too small to see.
        EXPECT_LT((a[0] - a[1]) * (b[0] - b[1]), 0.0f) << "the legs swap";
    }
}

TEST(EnemyRigTest, AttacksWindUpThenStrikeAtTheirEvents) {
    // The wolf crouches back, then springs forward at its bite (half-way).
    const glm::vec3 wolfRest = OriginOf(EnemyRig::Pose(EnemyKind::Wolf, EnemyPose::Idle, 0, 0), Model::WolfHead);
    const glm::vec3 crouch = OriginOf(EnemyRig::Pose(EnemyKind::Wolf, EnemyPose::Attack, 0.4f, 0), Model::WolfHead);
    const glm::vec3 bite = OriginOf(EnemyRig::Pose(EnemyKind::Wolf, EnemyPose::Attack, 0.5f, 0), Model::WolfHead);
    EXPECT_LT(crouch.z, wolfRest.z);
    EXPECT_GT(bite.z, wolfRest.z + 0.25f);

    // The crossbowman holds its crossbow out at aim height while it aims.
    const glm::vec3 carried =
        OriginOf(EnemyRig::Pose(EnemyKind::Crossbowman, EnemyPose::Idle, 0, 0), Model::Crossbow);
    const glm::vec3 aimed =
        OriginOf(EnemyRig::Pose(EnemyKind::Crossbowman, EnemyPose::Attack, 0.5f, 0), Model::Crossbow);
    EXPECT_GT(aimed.z, carried.z + 0.3f);
    EXPECT_GT(aimed.y, carried.y + 0.3f);

    // The bomber's bomb leaves its hand at the throw and a new one comes later.
    EXPECT_TRUE(Shows(EnemyRig::Pose(EnemyKind::Bomber, EnemyPose::Attack, 0.5f, 0), Model::Bomb));
    // The throw lies between 0.55, where the bomb is still held overhead, and 0.7, where the hand
    // is empty. By 0.95 the next bomb is in place.
    EXPECT_FALSE(Shows(EnemyRig::Pose(EnemyKind::Bomber, EnemyPose::Attack, 0.7f, 0), Model::Bomb));
    EXPECT_TRUE(Shows(EnemyRig::Pose(EnemyKind::Bomber, EnemyPose::Attack, 0.95f, 0), Model::Bomb));
    const glm::vec3 windUp =
        OriginOf(EnemyRig::Pose(EnemyKind::Bomber, EnemyPose::Attack, 0.55f, 0), Model::Bomb);
    EXPECT_GT(windUp.y, Height(EnemyKind::Bomber) - 0.3f);  // over its head

    // The golem's fists go up high, then come down at the blow.
    const EnemyParts raised = EnemyRig::Pose(EnemyKind::Golem, EnemyPose::Attack, 0.45f, 0);
    const EnemyParts slammed = EnemyRig::Pose(EnemyKind::Golem, EnemyPose::Attack, 0.6f, 0);
    EXPECT_GT(Reach(raised).max.y, Height(EnemyKind::Golem) + 0.3f);
    // Reaching further forward than in the raised pose shows that the blow lands in front of the
    // golem.
    EXPECT_GT(Reach(slammed).max.z, Reach(raised).max.z);
}

TEST(EnemyRigTest, DeathLaysEveryKindDown) {
    for (const EnemyKind kind : kKinds) {
        SCOPED_TRACE(static_cast<int>(kind));
        // The head comes down to the ground.
        const EnemyParts standing = EnemyRig::Pose(kind, EnemyPose::Death, 0, 0);
        const EnemyParts down = EnemyRig::Pose(kind, EnemyPose::Death, EnemyRig::kFallShare, 0);
        // This relies on the rig placing the head second in the part list for each kind. Changing
        // that order would make the test follow another part.
        const Model head = standing.parts[1].model;
        EXPECT_LT(OriginOf(down, head).y, OriginOf(standing, head).y * 0.5f);
        const float fallen = Reach(down).max.y;
        // It lies still after the fall.
        const Bounds later = Reach(EnemyRig::Pose(kind, EnemyPose::Death, 0.9f, 0));
        // The fall ends at kFallShare, and the rest of the death pose must not move the body.
        // Progress 0.9 is the sample for that later stretch.
        EXPECT_NEAR(later.max.y, fallen, 1e-3f);
    }
}

std::shared_ptr<const platform::AnimatorController> WolfController() {
    // The path starts from a directory fixed at build time. If the file cannot be opened, parsing
    // the empty stream throws, which also fails the test.
    std::ifstream in(std::filesystem::path(ZORVIC_DATA_DIR) / "animators/enemies/Wolf.json");
    std::string error;
    auto controller = platform::AnimatorController::FromJson(nlohmann::json::parse(in), error);
    // The function returns a value, so this check cannot stop the test, and a null controller
    // would still be handed back.
    EXPECT_TRUE(controller) << error;
    return controller;
}

// The wolf's own animator data drives its drawing: the walk from its speed,
// the attack from its trigger, the death's fall and fade.
TEST(EnemyAnimationTest, TheAnimatorStateAndTheHitFlashDriveTheDrawing) {
    platform::ServiceRegistry::ResetAll();
    platform::Scene scene("main");
    platform::SceneObject& wolf = scene.CreateObject("Wolf");
    auto& animator = wolf.AddBehaviour<platform::Animator>(WolfController());
    // The animator sits on the parent while the drawing state is asked of the child, so the lookup
    // has to climb from the body to the wolf.
    platform::SceneObject& body = scene.CreateObject("Body", &wolf.transform);
    body.AddBehaviour<platform::ModelView>("Wolf");

    EXPECT_EQ(EnemyAnimation::Of(body).pose, EnemyPose::Idle);
    EXPECT_EQ(EnemyAnimation::Of(body).alpha, 1.0f);
    EXPECT_EQ(EnemyAnimation::Of(body).flash, 0.0f);

    animator.SetFloat("Speed", 1.0f);
    // The update of zero length lets the animator take the transition before the next call moves
    // time on inside the new state. The attack and death steps below use the same pair of calls.
    animator.Update(0.0f);
    animator.Update(0.4f);
    EXPECT_EQ(EnemyAnimation::Of(body).pose, EnemyPose::Walk);

    animator.SetTrigger("NewAttack");
    animator.Update(0.0f);
    animator.Update(0.3f);
    const EnemyAnimation attack = EnemyAnimation::Of(body);
    EXPECT_EQ(attack.pose, EnemyPose::Attack);
    EXPECT_GT(attack.progress, 0.2f);
    EXPECT_LT(attack.progress, 0.5f);

    animator.SetTrigger("Death");
    animator.Update(0.0f);
    animator.Update(1.0f);
    const EnemyAnimation falling = EnemyAnimation::Of(body);
    EXPECT_EQ(falling.pose, EnemyPose::Death);
    // The body is still opaque while it falls. The fade comes later: after 2.3 in total, alpha is
    // below a half but not yet 0.
    EXPECT_EQ(falling.alpha, 1.0f);
    animator.Update(1.3f);
    const EnemyAnimation fading = EnemyAnimation::Of(body);
    EXPECT_GT(fading.alpha, 0.0f);
    EXPECT_LT(fading.alpha, 0.5f);

    // A fading body is drawn see-through, and a hit flashes it bright.
    WorldScene world;
    // The flash is set by hand on a copy of the fading state, so fade and flash are tested
    // together without staging a hit.
    EnemyAnimation flashed = fading;
    flashed.flash = 1.0f;
    world.AddEnemy(EnemyKind::Wolf, glm::mat4(1.0f), flashed);
    ASSERT_FALSE(world.items.empty());
    for (const DrawItem& item : world.items) {
        EXPECT_LT(item.tint.a, 0.5f);
        // A red value above 2 is brighter than the plain colour, while the fade is carried
        // separately in the tint's alpha.
        EXPECT_GT(item.tint.r, 2.0f);
    }
    scene.DestroyAll();
}

TEST(EnemyAnimationTest, ALineIsDrawnAsABandThroughItsPoints) {
    WorldScene world;
    const glm::vec3 points[] = {{1, 1, 0}, {1, 1, 4}, {1, 1, 4}};
    world.AddLine(points, 3, 0.1f, {1, 0, 0, 0.7f});
    ASSERT_EQ(world.items.size(), 1u);  // a segment of no length draws nothing
    const DrawItem& band = world.items[0];
    EXPECT_EQ(band.model, Model::LineBand);
    // The band's mesh runs from z = 0 to z = 1 in its own space, so the matrix must take those two
    // ends to the segment's points. The length of its first column is the width of the line.
    const glm::vec3 start(band.world * glm::vec4(0, 0, 0, 1)), end(band.world * glm::vec4(0, 0, 1, 1));
    EXPECT_NEAR(glm::distance(start, points[0]), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(end, points[1]), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(glm::vec3(band.world[0])), 0.1f, 1e-5f);
    EXPECT_EQ(band.tint, glm::vec4(1, 0, 0, 0.7f));
}

// In a scene: an enemy's body becomes its posed parts, an active line its band.
TEST(EnemyAnimationTest, TheSceneReaderPosesEnemiesAndDrawsLines) {
    platform::ServiceRegistry::ResetAll();
    platform::Scene scene("main");
    platform::SceneObject& wolf = scene.CreateObject("Wolf");
    wolf.transform.SetPosition({5, 0, 2});
    scene.CreateObject("Body", &wolf.transform).AddBehaviour<platform::ModelView>("Wolf");
    platform::SceneObject& aim = scene.CreateObject("AimLine");
    aim.AddBehaviour<platform::LineRenderer>().SetPositions({0, 1, 0}, {0, 1, 6});
    SceneReader reader;
    WorldScene world;
    reader.Read({&scene}, world);
    int legs = 0, bands = 0, bodies = 0;
    for (const DrawItem& item : world.items) {
        legs += item.model == Model::WolfLeg;
        bands += item.model == Model::LineBand;
        if (item.model == Model::WolfBody) {
            ++bodies;
            // The body has no position of its own, so an x of 5 shows that the parent's position
            // was applied.
            EXPECT_NEAR(item.world[3].x, 5.0f, 1e-4f);
        }
    }
    EXPECT_EQ(bodies, 1);
    EXPECT_EQ(legs, 4);
    EXPECT_EQ(bands, 1);
    // A hidden line is not drawn.
    aim.SetActive(false);
    // The list still holds the band from the first read, which would fail the check below.
    world.Clear();
    reader.Read({&scene}, world);
    for (const DrawItem& item : world.items) EXPECT_NE(item.model, Model::LineBand);
    scene.DestroyAll();
}

}  // namespace
}  // namespace zorvic::client
