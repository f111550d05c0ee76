// DemoGame: a small scene made by hand for the client's own tests, standing in
// for the game while its state is not needed: ground, trees, stones, the hero
// walking by joystick and swinging at the nearest tree, floating numbers,
// health bars, a refresh sign, the HUD and a notice window as widget trees.
// Its rules are only enough to move pictures; it is not shipped.
#pragma once

#include <memory>
#include <vector>

#include "DemoViews.h"
#include "client/IClientGame.h"

namespace zorvic::client::demo {

class DemoGame : public IClientGame, public app::IApplicationEvents {
public:
    DemoGame();

    void SetJoystick(glm::vec2 axes) override { joystick_ = axes; }
    void Update(float deltaTime) override;
    void Describe(ClientFrame& frame, glm::vec2 screen) override;
    app::IApplicationEvents* ApplicationEvents() override { return this; }

    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    struct Node {
        bool tree;
        int size;
        glm::vec3 position;
        float yaw;
        float health = 1.0f;
        float trailing = 1.0f;
        float shownFor = 0.0f;
        HealthBar bar;
        RefreshSign sign;
    };
    struct Number {
        FloatingNumber view;
        glm::vec3 position;
        float age = 0.0f;
    };

    Node* Nearest();
    void Spawn(glm::vec3 at, const std::string& text, platform::Color color, float size);

    std::vector<Node> nodes_;
    std::vector<Number> numbers_;
    Hud hud_;
    LoadingWindow loading_;
    NoticeWindow notice_;
    glm::vec3 hero_{0.0f};
    float heroYaw_ = 0.0f;
    glm::vec2 joystick_{0.0f};
    HeroPose pose_ = HeroPose::Idle;
    float poseTime_ = 0.0f;
    float time_ = 0.0f;
    float wood_ = 120.0f;
    float stone_ = 45.0f;
    Node* target_ = nullptr;
};

}  // namespace zorvic::client::demo
