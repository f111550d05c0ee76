// IMarkable: something that has a marker on the map and can show or hide it.
#pragma once

namespace zorvic::ui {

class IMarkable {
public:
    virtual ~IMarkable() = default;
    virtual void SetVisible(bool visible) = 0;
};

}  // namespace zorvic::ui
