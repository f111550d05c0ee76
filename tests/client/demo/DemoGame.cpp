#include "DemoGame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>

#include <glm/gtc/matrix_transform.hpp>

namespace zorvic::client::demo {

namespace {

std::string Amount(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

glm::mat4 Place(glm::vec3 position, float yaw, float scale) {
    return glm::translate(glm::mat4(1.0f), position) * glm::rotate(glm::mat4(1.0f), yaw, glm::vec3(0, 1, 0)) *
           glm::scale(glm::mat4(1.0f), glm::vec3(scale));
}

constexpr float kSizeScale[] = {0.65f, 1.0f, 1.5f};

}  // namespace

DemoGame::DemoGame() {
    // A loose grove to the north-east, stones to the west, a clearing in the middle.
    for (int i = 0; i < 20; ++i) {
        const float a = static_cast<float>(i) * 2.39996f;
        const float r = 5.0f + static_cast<float>(i % 7) * 1.6f;
        nodes_.push_back(
            {true, i % 3, {std::cos(a) * r + 4.0f, 0.0f, std::sin(a) * r + 6.0f}, a, 1.0f, 1.0f, 0.0f});
    }
    for (int i = 0; i < 12; ++i) {
        const float a = static_cast<float>(i) * 1.7f;
        nodes_.push_back({false,
                          i % 3,
                          {-7.0f - static_cast<float>(i % 4) * 2.2f, 0.0f, -4.0f + std::sin(a) * 6.0f},
                          a,
                          1.0f,
                          1.0f,
                          0.0f});
    }
    // One tree already chopped for the day, one stone used up.
    nodes_[3].health = 0.0f;
    nodes_[3].trailing = 0.0f;
    nodes_[25].health = 0.0f;
    nodes_[25].trailing = 0.0f;
    hero_ = nodes_[0].position + glm::vec3(-1.2f, 0.0f, -0.9f);
}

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

void DemoGame::Update(float dt) {
    time_ += dt;
    poseTime_ += dt;
    for (Node& node : nodes_) {
        node.shownFor = std::max(0.0f, node.shownFor - dt);
        if (node.trailing > node.health) node.trailing = std::max(node.health, node.trailing - dt * 0.8f);
    }
    for (Number& number : numbers_) {
        number.age += dt;
        number.position.y += dt * 1.5f;
    }
    std::erase_if(numbers_, [](const Number& n) { return n.age > 1.4f; });

    const float length = glm::length(joystick_);
    if (length > 0.05f) {
        const glm::vec3 step(joystick_.x, 0.0f, joystick_.y);
        hero_ += step * 5.0f * dt;
        heroYaw_ = std::atan2(step.x, step.z);
        if (pose_ != HeroPose::Run) poseTime_ = 0.0f;
        pose_ = HeroPose::Run;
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
        hero_ += glm::vec3(to.x, 0, to.z) / distance * 5.0f * dt;
        return;
    }
    if (pose_ != HeroPose::Swing) poseTime_ = 0.0f;
    pose_ = HeroPose::Swing;
    // The blow lands half-way through each swing.
    const float swing = HeroRig::kSwingLength;
    const float before = std::fmod(poseTime_ - dt, swing), now = std::fmod(poseTime_, swing);
    if (before < swing * 0.5f && now >= swing * 0.5f) {
        target_->health = std::max(0.0f, target_->health - 0.2f);
        target_->shownFor = 2.0f;
        numbers_.push_back({target_->position + glm::vec3(0, 2.2f, 0), "12", false});
        if (target_->health <= 0.0f) {
            (target_->tree ? wood_ : stone_) += 10.0f;
            numbers_.push_back({hero_ + glm::vec3(0, 2.6f, 0), target_->tree ? "Wood" : "Stone", true});
        }
    }
}

void DemoGame::Describe(ClientFrame& frame, glm::vec2) {
    WorldScene& world = frame.world;
    world.camera =
        CameraView::LookingAt(hero_ + glm::vec3(0.0f, 13.0f, -10.5f), hero_ + glm::vec3(0, 0.8f, 0));
    for (const Node& node : nodes_) {
        const float scale = kSizeScale[node.size];
        Model model;
        if (node.tree) {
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
            HealthBarView bar;
            bar.anchor = node.position + glm::vec3(0, (node.tree ? 3.9f : 1.3f) * scale, 0);
            bar.fill = node.health;
            bar.trailing = node.trailing;
            bar.loot = {RichRun::Sprite(node.tree ? "Wood" : "Stone"), RichRun::Plain(" 10")};
            frame.healthBars.push_back(bar);
        }
        if (node.health <= 0.0f) {
            frame.refreshSigns.push_back({node.position + glm::vec3(0, 1.4f, 0), "05:12:44"});
        }
    }
    world.items.push_back({Model::RespawnPoint, Place({-2.0f, 0.0f, -6.0f}, 0.3f, 1.0f)});
    if (target_) {
        const float pulse = 1.0f + 0.06f * std::sin(time_ * 6.0f);
        world.items.push_back(
            {Model::TargetMarker, Place(target_->position + glm::vec3(0, 0.01f, 0), time_, 1.2f * pulse)});
    }
    world.AddHero(Place(hero_, heroYaw_, 1.0f), pose_, poseTime_, 1.0f);

    for (const Number& number : numbers_) {
        FloatingTextView view;
        view.position = number.position;
        if (number.sprite) {
            view.text = {RichRun::Plain("+10 "), RichRun::Sprite(number.text)};
            view.size = 4.0f;
        } else {
            view.text = {RichRun::Plain(number.text)};
            view.color = {0.8f, 0.8f, 0.8f, 1.0f};
        }
        view.scale = std::min(1.0f, number.age / 0.2f);
        view.color.a = std::clamp(1.0f - number.age / 2.8f, 0.0f, 1.0f);
        frame.floatingTexts.push_back(view);
    }

    frame.hud.wallet = {
        {"Gold", "1.2K"}, {"Wood", Amount(wood_)}, {"Stone", Amount(stone_)}, {"Crystal", "3"}};
    frame.hud.heroBar = true;
    frame.hud.heroHealth = 0.8f;
    frame.hud.heroHealthText = "80";
    frame.hud.levelView = true;
    frame.hud.level = "4";
    frame.hud.experience = "12/40";
    frame.hud.experienceFill = 0.3f;
    frame.loading = {time_ < 0.3f, std::min(1.0f, time_ / 0.3f),
                     Amount(std::min(100.0f, time_ / 0.3f * 100.0f)) + "%"};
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
