// A window that lets one of its pages take an entry out of its list.
#pragma once

namespace zorvic::ui {

template <class T>
class IRemovable {
public:
    virtual ~IRemovable() = default;
    virtual void Remove(T item) = 0;
};

}  // namespace zorvic::ui
