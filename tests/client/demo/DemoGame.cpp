/*
 * Runs a tiny gathering scene and describes it as a frame. The constructor lays out the nodes and
 * gives each its bar and sign. Update then moves time on: it ages bars and numbers first, and
 * after that either follows the joystick or sends the hero to the nearest usable node to strike
 * it. Describe reads the resulting state, refreshes the widgets and hands their canvases over as
 * raw pointers, so they stay owned here. The target is a pointer into the node list, which
 * therefore must not grow or be reordered after construction.
 */
#include "DemoGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include <glm/gtc/matrix_transform.hpp>

namespace zorvic::client::demo {

namespace {

// Rounds to a whole number for display, so 45.0 becomes "45".
std::string Amount(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

// The matrices apply right to left: scale, then turn about the vertical axis, then move, so
// neither scale nor yaw disturbs the position.
glm::mat4 Place(glm::vec3 position, float yaw, float scale) {
    return glm::translate(glm::mat4(1.0f), position) * glm::rotate(glm::mat4(1.0f), yaw, glm::vec3(0, 1, 0)) *
           glm::scale(glm::mat4(1.0f), glm::vec3(scale));
}

// Indexed by Node::size, which must stay within 0 to 2. The constructor keeps to this with i % 3.
constexpr float kSizeScale[] = {0.65f, 1.0f, 1.5f};

}  // namespace

DemoGame::DemoGame()
    : hud_(MakeHud({"Gold", "Wood", "Stone", "Crystal"})),
      loading_(MakeLoadingWindow()),
      notice_(MakeNoticeWindow("The trees grow back after a while.")) {
    // A loose grove to the north-east, stones to the west, a clearing in the middle.
    for (int i = 0; i < 20; ++i) {
        const float a = static_cast<float>(i) * 2.39996f;
        // The radius steps through seven rings from 5.0 to 14.6. For i = 8 the remainder is 1,
        // giving 6.6.
        const float r = 5.0f + static_cast<float>(i % 7) * 1.6f;
        nodes_.push_back(
            {true, i % 3, {std::cos(a) * r + 4.0f, 0.0f, std::sin(a) * r + 6.0f}, a, 1, 1, 0, {}, {}});
    }
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 1.7f;
        nodes_.push_back({false,
                          i % 3,
                          {-7.0f - static_cast<float>(i % 4) * 2.2f, 0.0f, -4.0f + std::sin(a) * 6.0f},
                          a,
                          1,
                          1,
                          0,
                          {},
                          {}});
    }
    for (Node& node : nodes_) {
        node.bar =
            MakeHealthBar(std::string("<sprite=\"") + (node.tree ? "Wood" : "Stone") + "\" index=0> 10");
        // Nodes never move, so anchoring once is enough. The height follows the size: a tree of
        // size 2 gets its bar at 3.9 * 1.5 = 5.85.
        node.bar.canvas->AnchorAt(node.position +
                                  glm::vec3(0, (node.tree ? 3.9f : 1.3f) * kSizeScale[node.size], 0));
        node.sign = MakeRefreshSign();
        node.sign.canvas->AnchorAt(node.position + glm::vec3(0, 1.4f, 0));
        node.sign.text->SetText("05:12:44");
    }
    // One tree already chopped for the day, one stone used up.
    for (int used : {3, 25})
        nodes_[static_cast<std::size_t>(used)].health = nodes_[static_cast<std::size_t>(used)].trailing =
            0.0f;
    // This is 1.5 from the first tree, inside the 1.9 reach, so with the joystick at rest the hero
    // starts swinging at once.
    hero_ = nodes_[0].position + glm::vec3(-1.2f, 0.0f, -0.9f);
}

// Compares squared ground distances, which gives the same order without a square root. Used-up
// nodes are skipped, a tie keeps the earlier node, and null means nothing is left to strike.
DemoGame::Node* DemoGame::Nearest() {
    Node* best = nullptr;
    float bestDistance = 1e9f;
    for (Node& node : nodes_) {
        if (node.health <= 0.0f) continue;
        const glm::vec3 d = node.position - hero_;
        const float distance = d.x * d.x + d.z * d.z;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = &node;
        }
    }
    return best;
}

void DemoGame::Spawn(glm::vec3 at, const std::string& text, platform::Color color, float size) {
    Number number{MakeFloatingNumber(), at};
    number.view.text->SetText(text);
    number.view.text->color = color;
    number.view.text->fontSize = size * 22.0f;
    // Update ages numbers before it spawns new ones, so a fresh number needs its anchor set here
    // for its first frame.
    number.view.canvas->AnchorAt(at);
    numbers_.push_back(std::move(number));
}

void DemoGame::Update(float dt) {
    time_ += dt;
    poseTime_ += dt;
    for (Node& node : nodes_) {
        node.shownFor = std::max(0.0f, node.shownFor - dt);
        // The trailing part sinks at 0.8 per second down to the real health, so a blow of 0.2
        // takes a quarter of a second to catch up.
        if (node.trailing > node.health) node.trailing = std::max(node.health, node.trailing - dt * 0.8f);
    }
    for (Number& number : numbers_) {
        number.age += dt;
        number.position.y += dt * 1.5f;
        number.view.canvas->AnchorAt(number.position);
        number.view.canvas->scale = glm::vec3(std::min(1.0f, number.age / 0.2f));
        number.view.text->color.a = std::clamp(1.0f - number.age / 2.8f, 0.0f, 1.0f);
    }
    // At age 1.4 the alpha is still 0.5, so numbers vanish half faded.
    std::erase_if(numbers_, [](const Number& n) { return n.age > 1.4f; });

    const float length = glm::length(joystick_);
    if (length > 0.05f) {
        const glm::vec3 step(joystick_.x, 0.0f, joystick_.y);
        // The step keeps the stick's length: full tilt moves 5 units per second, half tilt 2.5.
        hero_ += step * 5.0f * dt;
        heroYaw_ = std::atan2(step.x, step.z);
        // The pose clock restarts only when the pose changes; resetting it on each update would
        // freeze the animation at its first moment.
        if (pose_ != HeroPose::Run) poseTime_ = 0.0f;
        pose_ = HeroPose::Run;
        // Steering by hand drops the target, which also removes its marker in Describe.
        target_ = nullptr;
        return;
    }
    target_ = Nearest();
    if (!target_) {
        pose_ = HeroPose::Idle;
        return;
    }
    const glm::vec3 to = target_->position - hero_;
    const float distance = std::sqrt(to.x * to.x + to.z * to.z);
    heroYaw_ = std::atan2(to.x, to.z);
    if (distance > 1.9f) {
        if (pose_ != HeroPose::Run) poseTime_ = 0.0f;
        pose_ = HeroPose::Run;
        // Dividing by the distance makes a unit direction. It cannot be zero here, because this
        // branch needs more than 1.9.
        hero_ += glm::vec3(to.x, 0, to.z) / distance * 5.0f * dt;
        return;
    }
    if (pose_ != HeroPose::Swing) poseTime_ = 0.0f;
    pose_ = HeroPose::Swing;
    // The blow lands half-way through each swing.
    const float swing = HeroRig::kSwingLength;
    // The blow lands in the one update where the clock crosses the middle of the swing. On the
    // first update of a swing the clock is 0 and the earlier time is negative, so nothing lands
    // yet.
    const float before = std::fmod(poseTime_ - dt, swing), now = std::fmod(poseTime_, swing);
    if (before < swing * 0.5f && now >= swing * 0.5f) {
        target_->health = std::max(0.0f, target_->health - 0.2f);
        target_->shownFor = 2.0f;
        Spawn(target_->position + glm::vec3(0, 2.2f, 0), "12", {0.8f, 0.8f, 0.8f, 1}, 2.8f);
        // Nearest skips empty nodes, so each node pays its reward once.
        if (target_->health <= 0.0f) {
            (target_->tree ? wood_ : stone_) += 10.0f;
            Spawn(hero_ + glm::vec3(0, 2.6f, 0),
                  std::string("+10 <sprite=\"") + (target_->tree ? "Wood" : "Stone") + "\" index=0>",
                  {1, 1, 1, 1}, 4.0f);
        }
    }
}

void DemoGame::Describe(ClientFrame& frame, glm::vec2) {
    WorldScene& world = frame.world;
    world.camera =
        CameraView::LookingAt(hero_ + glm::vec3(0.0f, 13.0f, -10.5f), hero_ + glm::vec3(0, 0.8f, 0));
    for (Node& node : nodes_) {
        const float scale = kSizeScale[node.size];
        Model model;
        if (node.tree) {
            // Below half health the damaged model shows: blows take health to about 0.8, 0.6, then
            // 0.4, so the third one switches it.
            model = node.health <= 0.0f  ? Model::TreeStump
                    : node.health < 0.5f ? Model::TreeDamaged
                                         : Model::Tree;
        } else {
            const Model whole[] = {Model::StoneSmall, Model::StoneMedium, Model::StoneLarge};
            model = node.health <= 0.0f  ? Model::StoneRubble
                    : node.health < 0.5f ? Model::StoneDamaged
                                         : whole[node.size];
        }
        world.items.push_back({model, Place(node.position, node.yaw, scale)});
        world.shadows.push_back({node.position, (node.tree ? 1.2f : 0.7f) * scale});
        if (node.shownFor > 0.0f) {
            node.bar.main->SetFillAmount(node.health);
            node.bar.trailing->SetFillAmount(node.trailing);
            frame.canvases.push_back(node.bar.canvas.get());
        }
        if (node.health <= 0.0f) frame.canvases.push_back(node.sign.canvas.get());
    }
    world.items.push_back({Model::RespawnPoint, Place({-2.0f, 0.0f, -6.0f}, 0.3f, 1.0f)});
    if (target_) {
        const float pulse = 1.0f + 0.06f * std::sin(time_ * 6.0f);
        world.items.push_back(
            {Model::TargetMarker, Place(target_->position + glm::vec3(0, 0.01f, 0), time_, 1.2f * pulse)});
    }
    world.AddHero(Place(hero_, heroYaw_, 1.0f), pose_, poseTime_, 1.0f);
    world.shadows.push_back({hero_, 0.55f});
    for (Number& number : numbers_) frame.canvases.push_back(number.view.canvas.get());

    // The order must match the names given to MakeHud, and there must be at least as many entries
    // as the HUD has amounts.
    const std::string amounts[] = {"1.2K", Amount(wood_), Amount(stone_), "3"};
    for (std::size_t i = 0; i < hud_.amounts.size(); ++i) hud_.amounts[i]->SetText(amounts[i]);
    hud_.level->SetText("4");
    hud_.experience->SetText("12/40");
    hud_.experienceFill->SetFillAmount(0.3f);
    hud_.health->SetFillAmount(0.8f);
    hud_.healthText->SetText("80");
    frame.canvases.push_back(hud_.canvas.get());

    // The notice opens after the loading window, popping in from a larger scale.
    const float open = std::clamp((time_ - 0.5f) / 0.2f, 0.0f, 1.0f);
    // Opens between 0.5 and 0.7 seconds: at 0.6 the notice is half opaque at scale 1.15. After a
    // click it turns invisible and stops taking input, though its canvas is still submitted.
    notice_.group->SetAlpha(*notice_.clicks > 0 ? 0.0f : open);
    notice_.group->interactable = notice_.group->blocksRaycasts = *notice_.clicks == 0;
    notice_.panel->scale = glm::vec3(glm::mix(1.3f, 1.0f, open));
    frame.canvases.push_back(notice_.canvas.get());

    if (time_ < 0.3f) {
        const float progress = std::min(1.0f, time_ / 0.3f);
        loading_.fill->SetFillAmount(progress);
        loading_.label->SetText(Amount(progress * 100.0f) + "%");
        frame.canvases.push_back(loading_.canvas.get());
    }
}

void DemoGame::OnApplicationPause(bool paused) {
    std::cout << "demo: pause " << paused << "\n";
}
void DemoGame::OnApplicationFocus(bool focused) {
    std::cout << "demo: focus " << focused << "\n";
}
void DemoGame::OnApplicationQuit() {
    std::cout << "demo: quit\n";
}

}  // namespace zorvic::client::demo
