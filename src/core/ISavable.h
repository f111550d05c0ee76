// ISavable<T>: a value bound to one key of the save, read lazily once and
// written through on every assignment.
#pragma once

namespace zorvic::core {

template <class T>
class ISavable {
public:
    virtual ~ISavable() = default;
    virtual T Value() = 0;
    virtual void SetValue(T value) = 0;
};

}  // namespace zorvic::core
