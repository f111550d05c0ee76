#include "platform/triggers/TriggerWorld.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "platform/base/Service.h"
#include "platform/scene/Scene.h"
#include "platform/triggers/TriggerZone.h"

namespace zorvic::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class TriggerWorldTest : public ::testing::Test {
protected:
    TriggerWorldTest() {
        hero.tag = "Player";
        heroCollider.radius = 0.5f;
    }
    ~TriggerWorldTest() override { ServiceRegistry::ResetAll(); }

    TriggerZone& MakeZone(const std::string& name, Vector3 at, const std::string& filter = "Player") {
        SceneObject& object = scene.CreateObject(name);
        object.transform.SetPosition(at);
        TriggerZone& zone = object.AddBehaviour<TriggerZone>();
        zone.SetTagFilter(filter);
        zone.onEnter.Add(
            [this, name](TriggerCollider& c) { log.push_back(name + " enter " + c.GetSceneObject().name); });
        zone.onExit.Add(
            [this, name](TriggerCollider& c) { log.push_back(name + " exit " + c.GetSceneObject().name); });
        return zone;
    }
    void MoveHero(Vector3 to) {
        hero.transform.SetPosition(to);
        world.Step();
    }

    TriggerWorld world;
    // Registered before any object below is created.
    bool registered = (ServiceRegistry::ResetAll(), Service<TriggerWorld>::Set(&world), true);
    Scene scene{"world"};
    SceneObject& hero = scene.CreateObject("Hero");
    TriggerCollider& heroCollider = hero.AddBehaviour<TriggerCollider>();
    std::vector<std::string> log;
};

TEST_F(TriggerWorldTest, SphereZoneReportsEnterOnceAndExitOnLeaving) {
    TriggerZone& zone = MakeZone("Chest", {0, 0, 0});
    zone.radius = 2;
    MoveHero({5, 0, 0});
    EXPECT_THAT(log, IsEmpty());
    MoveHero({2.4f, 0, 0});  // radii touch: 2 + 0.5
    MoveHero({1, 0, 0});
    EXPECT_THAT(log, ElementsAre("Chest enter Hero"));
    EXPECT_TRUE(zone.Contains(heroCollider));
    MoveHero({2.6f, 0, 0});
    EXPECT_THAT(log, ElementsAre("Chest enter Hero", "Chest exit Hero"));
}

TEST_F(TriggerWorldTest, TurnedBoxZoneFollowsItsTransform) {
    TriggerZone& zone = MakeZone("Bridge", {10, 0, 0});
    zone.shape = TriggerZone::Shape::Box;
    zone.size = {6, 2, 1};
    zone.GetTransform().SetEulerAngles({0, 90, 0});  // the long side now runs along z
    heroCollider.radius = 0.1f;
    MoveHero({12.5f, 0, 0});
    EXPECT_THAT(log, IsEmpty());
    MoveHero({10, 0, 2.5f});
    EXPECT_THAT(log, ElementsAre("Bridge enter Hero"));
    zone.GetTransform().SetPosition({20, 0, 0});  // the zone moves away
    world.Step();
    EXPECT_THAT(log, ElementsAre("Bridge enter Hero", "Bridge exit Hero"));
}

TEST_F(TriggerWorldTest, TagFilterIgnoresOtherColliders) {
    TriggerZone& zone = MakeZone("Pickup", {0, 0, 0});
    TriggerZone& arrow = MakeZone("Arrow", {0, 0, 0}, "");  // touches anything
    SceneObject& enemy = scene.CreateObject("Enemy");
    enemy.tag = "Enemy";
    enemy.AddBehaviour<TriggerCollider>();
    (void)zone;
    (void)arrow;
    MoveHero({0.5f, 0, 0});
    // Colliders are reported in the order they were created.
    EXPECT_THAT(log, ElementsAre("Pickup enter Hero", "Arrow enter Hero", "Arrow enter Enemy"));
}

TEST_F(TriggerWorldTest, DeactivationExitsAndReactivationEntersAgain) {
    TriggerZone& zone = MakeZone("House", {0, 0, 0});
    MoveHero({0, 0, 0});
    zone.GetSceneObject().SetActive(false);  // the building becomes unavailable
    world.Step();
    zone.GetSceneObject().SetActive(true);  // and available again: the zone is re-triggered
    world.Step();
    hero.SetActive(false);
    world.Step();
    heroCollider.SetEnabled(true);
    hero.SetActive(true);
    world.Step();
    EXPECT_THAT(log, ElementsAre("House enter Hero", "House exit Hero", "House enter Hero", "House exit Hero",
                                 "House enter Hero"));
}

TEST_F(TriggerWorldTest, SwitchedOffAndOnWithinOneFrameItExitsAtOnceAndEntersAgain) {
    TriggerZone& zone = MakeZone("Base", {0, 0, 0});
    MoveHero({0, 0, 0});
    zone.GetSceneObject().SetActive(false);
    EXPECT_THAT(log, ElementsAre("Base enter Hero", "Base exit Hero"));
    EXPECT_FALSE(zone.Contains(heroCollider));
    zone.GetSceneObject().SetActive(true);
    world.Step();
    EXPECT_THAT(log, ElementsAre("Base enter Hero", "Base exit Hero", "Base enter Hero"));
    // A destroyed zone takes its contacts along without an exit.
    zone.GetSceneObject().Destroy();
    scene.FlushDestroyed();
    EXPECT_THAT(log, ElementsAre("Base enter Hero", "Base exit Hero", "Base enter Hero"));
}

TEST_F(TriggerWorldTest, DestroyedCollidersLeaveSilentlyAndHandlersMayChangeTheWorld) {
    TriggerZone& zone = MakeZone("Dungeon", {0, 0, 0});
    SceneObject& pet = scene.CreateObject("Pet");
    pet.tag = "Player";
    pet.AddBehaviour<TriggerCollider>();
    // The handler destroys what touched it and turns its own zone off.
    zone.onEnter.Add([&](TriggerCollider& c) {
        if (c.GetSceneObject().name == "Pet") {
            c.GetSceneObject().Destroy();
            zone.SetEnabled(false);
        }
    });
    // Switched off, the zone lets out at once what is still there: the hero, not the destroyed pet.
    MoveHero({0, 0, 0});
    EXPECT_THAT(log, ElementsAre("Dungeon enter Hero", "Dungeon enter Pet", "Dungeon exit Hero"));
    scene.FlushDestroyed();
    EXPECT_EQ(world.ColliderCount(), 1u);
    world.Step();
    EXPECT_THAT(log, ElementsAre("Dungeon enter Hero", "Dungeon enter Pet", "Dungeon exit Hero"));
    zone.GetSceneObject().Destroy();
    scene.FlushDestroyed();
    EXPECT_EQ(world.ZoneCount(), 0u);
    world.Step();
}

TEST_F(TriggerWorldTest, ShapesFollowTheirFieldsAndTheirParentsBetweenSteps) {
    SceneObject& holder = scene.CreateObject("Holder");
    SceneObject& object = scene.CreateObject("Gate", &holder.transform);
    TriggerZone& zone = object.AddBehaviour<TriggerZone>();
    zone.SetTagFilter("Player");
    zone.onEnter.Add([this](TriggerCollider&) { log.push_back("enter"); });
    zone.onExit.Add([this](TriggerCollider&) { log.push_back("exit"); });
    zone.radius = 1;
    MoveHero({3, 0, 0});
    EXPECT_THAT(log, IsEmpty());
    // Nothing moves; only the fields change.
    zone.radius = 2.6f;
    world.Step();
    EXPECT_THAT(log, ElementsAre("enter"));
    heroCollider.center = {2, 0, 0};
    world.Step();
    EXPECT_THAT(log, ElementsAre("enter", "exit"));
    heroCollider.center = Vector3{0};
    zone.shape = TriggerZone::Shape::Box;
    zone.size = {7, 1, 1};
    world.Step();
    EXPECT_THAT(log, ElementsAre("enter", "exit", "enter"));
    // The parent carries the zone away.
    holder.transform.SetPosition({0, 0, 10});
    world.Step();
    EXPECT_THAT(log, ElementsAre("enter", "exit", "enter", "exit"));
    // And the hero's own parent carries it after.
    SceneObject& carrier = scene.CreateObject("Carrier");
    hero.transform.SetParent(&carrier.transform);
    carrier.transform.SetPosition({0, 0, 10});
    world.Step();
    EXPECT_THAT(log, ElementsAre("enter", "exit", "enter", "exit", "enter"));
}

TEST_F(TriggerWorldTest, ScaleGrowsShapesAndAnObjectIgnoresItsOwnZone) {
    TriggerZone& zone = MakeZone("Aura", {0, 0, 0}, "");
    zone.radius = 1;
    zone.GetTransform().SetLocalScale(Vector3{3});
    TriggerCollider& own = zone.GetSceneObject().AddBehaviour<TriggerCollider>();
    (void)own;
    MoveHero({3.2f, 0, 0});  // 1 x 3 + 0.5
    EXPECT_THAT(log, ElementsAre("Aura enter Hero"));
}

TEST_F(TriggerWorldTest, ManyCollidersAreFoundByTagAndPlaceWhereverTheZoneGoes) {
    // A row of colliders along x, every third one an enemy, some off the line in z.
    std::vector<SceneObject*> row;
    for (int i = 0; i < 60; ++i) {
        SceneObject& object = scene.CreateObject("C" + std::to_string(i));
        object.tag = i % 3 == 0 ? "Enemy" : "Player";
        object.transform.SetPosition({i * 0.7f - 20, 0, (i % 5) * 0.8f});
        object.AddBehaviour<TriggerCollider>().radius = 0.1f + (i % 4) * 0.3f;
        row.push_back(&object);
    }
    TriggerZone& players = MakeZone("Players", {0, 0, 0});
    players.radius = 1.5f;
    TriggerZone& everyone = MakeZone("Everyone", {0, 0, 0}, "");
    everyone.shape = TriggerZone::Shape::Box;
    everyone.size = {6, 1, 0.5f};
    everyone.GetTransform().SetEulerAngles({0, 30, 0});
    hero.transform.SetPosition({100, 0, 0});

    const auto expected = [&](const TriggerZone& zone) {
        std::vector<TriggerCollider*> inside;
        const Vector3 at = zone.GetTransform().Position();
        for (SceneObject* object : row) {
            auto* collider = object->GetBehaviour<TriggerCollider>();
            const Vector3 local = glm::inverse(zone.GetTransform().Rotation()) * (object->transform.Position() - at);
            bool in;
            if (zone.shape == TriggerZone::Shape::Sphere) {
                in = glm::length(local) <= zone.radius + collider->radius;
            } else {
                const Vector3 d = local - glm::clamp(local, -zone.size * 0.5f, zone.size * 0.5f);
                in = glm::length(d) <= collider->radius;
            }
            if (in && (zone.TagFilter().empty() || object->CompareTag(zone.TagFilter()))) inside.push_back(collider);
        }
        return inside;
    };
    int seen = 0;
    for (float x = -22; x <= 24; x += 0.37f) {
        players.GetTransform().SetPosition({x, 0, 1.2f});
        everyone.GetTransform().SetPosition({-x, 0, 1.5f});
        world.Step();
        EXPECT_EQ(players.Contacts(), expected(players)) << "at " << x;
        EXPECT_EQ(everyone.Contacts(), expected(everyone)) << "at " << x;
        seen += static_cast<int>(players.Contacts().size() + everyone.Contacts().size());
    }
    EXPECT_GT(seen, 100);  // the walk met plenty of colliders

    // A collider that moves, or takes the tag a zone asks for, is found at the next step.
    players.GetTransform().SetPosition({50, 0, 0});
    row[0]->transform.SetPosition({50.5f, 0, 0});
    row[3]->transform.SetPosition({49.5f, 0, 0});
    world.Step();
    EXPECT_THAT(players.Contacts(), IsEmpty());
    row[3]->tag = "Player";
    world.Step();
    EXPECT_THAT(players.Contacts(), ElementsAre(row[3]->GetBehaviour<TriggerCollider>()));
    // Steps where nothing moves change nothing; a new filter, a collider's own radius or a
    // collider leaving are seen at once although nothing else moved.
    for (int i = 0; i < 5; ++i) world.Step();
    EXPECT_THAT(players.Contacts(), ElementsAre(row[3]->GetBehaviour<TriggerCollider>()));
    players.SetTagFilter("Enemy");
    world.Step();
    EXPECT_THAT(players.Contacts(), ElementsAre(row[0]->GetBehaviour<TriggerCollider>()));
    row[0]->GetBehaviour<TriggerCollider>()->radius = 0.01f;
    players.radius = 0.3f;
    world.Step();
    EXPECT_THAT(players.Contacts(), IsEmpty());
    players.radius = 1.5f;
    world.Step();
    row[0]->SetActive(false);
    world.Step();
    EXPECT_THAT(players.Contacts(), IsEmpty());
}

TEST_F(TriggerWorldTest, AZoneLeftAloneStillSeesWhatComesAndGoes) {
    TriggerZone& zone = MakeZone("Camp", {0, 0, 0});
    zone.radius = 1;
    MoveHero({5, 0, 0});
    for (int i = 0; i < 3; ++i) world.Step();
    MoveHero({1.2f, 0, 0});
    for (int i = 0; i < 3; ++i) world.Step();
    heroCollider.radius = 0.01f;  // shrinks out of reach without moving
    world.Step();
    heroCollider.radius = 0.5f;
    world.Step();
    // Switched off and on between two steps in which nothing moved: the hero enters again.
    zone.SetEnabled(false);
    zone.SetEnabled(true);
    world.Step();
    EXPECT_THAT(log, ElementsAre("Camp enter Hero", "Camp exit Hero", "Camp enter Hero", "Camp exit Hero",
                                 "Camp enter Hero"));
}

TEST_F(TriggerWorldTest, FiltersSetAnyTimeFindTheirCollidersWhereTheyAreNow) {
    hero.transform.SetPosition({50, 0, 0});
    SceneObject& enemy = scene.CreateObject("Enemy");
    enemy.tag = "Enemy";
    enemy.transform.SetPosition({5, 0, 0});
    enemy.AddBehaviour<TriggerCollider>();
    SceneObject& ghost = scene.CreateObject("Ghost");
    ghost.tag = "Ghost";
    ghost.transform.SetPosition({-10, 0, 0});
    ghost.AddBehaviour<TriggerCollider>();
    TriggerZone& gate = MakeZone("Gate", {0, 0, 0});
    TriggerZone& crypt = MakeZone("Crypt", {-10, 0, 0});
    // The gate's handler turns the crypt to ghosts, a tag no zone asked for at the start of the step.
    gate.onEnter.Add([&](TriggerCollider&) { crypt.SetTagFilter("Ghost"); });
    for (int i = 0; i < 3; ++i) world.Step();
    enemy.transform.SetPosition({10, 0, 0});  // moves while nobody listens for it
    world.Step();
    TriggerZone& trap = MakeZone("Trap", {10, 0, 0}, "Enemy");
    world.Step();
    MoveHero({0, 0, 0});
    EXPECT_THAT(log, ElementsAre("Trap enter Enemy", "Gate enter Hero", "Crypt enter Ghost"));
    EXPECT_EQ(crypt.TagFilter(), "Ghost");
    // The last zone asking for enemies goes; the enemy moves on; a new zone asks again.
    trap.GetSceneObject().Destroy();
    scene.FlushDestroyed();
    enemy.transform.SetPosition({20, 0, 0});
    world.Step();
    world.Step();
    MakeZone("Pit", {20, 0, 0}, "Enemy");
    crypt.SetTagFilter("Player");  // and the crypt lets its ghost go
    world.Step();
    EXPECT_THAT(log, ElementsAre("Trap enter Enemy", "Gate enter Hero", "Crypt enter Ghost", "Crypt exit Ghost",
                                 "Pit enter Enemy"));
}

}  // namespace
}  // namespace zorvic::platform
