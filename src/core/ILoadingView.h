// What the level loader needs of the loading screen: the progress bar and its
// going away. The screen itself is a window of ui/.
#pragma once

namespace zorvic::core {

class ILoadingView {
public:
    // value 0..1.
    virtual void Refresh(float value) = 0;
    virtual void Hide() = 0;
    virtual ~ILoadingView() = default;
};

}  // namespace zorvic::core
