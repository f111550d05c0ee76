// LoadLevelWindow: the loading screen: an image whose fill shows the progress
// and a label with the percentage. It builds its own widgets and puts its
// canvas up while its object is active.
#pragma once

#include "core/ILoadingView.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Canvas.h"

namespace zorvic::platform {
class Image;
class Text;
}  // namespace zorvic::platform

namespace zorvic::ui {

class LoadLevelWindow : public platform::Behaviour, public core::ILoadingView {
public:
    // The name of its canvas, by which the window tells the loading screen is up.
    static constexpr const char* kCanvasName = "LoadLevelWindow";

    LoadLevelWindow();

    // value 0..1: the fill, and the label as a whole percentage ("46%" for 0.456).
    void Refresh(float value) override;
    void Show() { GetSceneObject().SetActive(true); }
    void Hide() override { GetSceneObject().SetActive(false); }

    platform::Canvas& GetCanvas() { return canvas_; }
    platform::Image& Fill() const { return *fill_; }
    platform::Text& Label() const { return *label_; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Canvas canvas_{kCanvasName};
    platform::Image* fill_;
    platform::Text* label_;
};

}  // namespace zorvic::ui
