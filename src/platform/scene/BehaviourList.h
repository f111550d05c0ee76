// BehaviourList: the registered members of a per-frame engine pass (agents,
// animators, trigger shapes). Members may leave while the pass runs: their
// slot is emptied and dropped afterwards, and members joining during a pass
// wait for the next one.
#pragma once

#include <algorithm>
#include <vector>

namespace zorvic::platform {

template <class T>
class BehaviourList {
public:
    void Add(T& member) {
        if (std::find(members_.begin(), members_.end(), &member) == members_.end())
            members_.push_back(&member);
    }
    void Remove(T& member) {
        const auto it = std::find(members_.begin(), members_.end(), &member);
        if (it == members_.end()) return;
        if (passes_ > 0) {
            *it = nullptr;
            holes_ = true;
        } else {
            members_.erase(it);
        }
    }
    template <class F>
    void ForEach(F&& visit) {
        ++passes_;
        const std::size_t count = members_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (members_[i]) visit(*members_[i]);
        }
        if (--passes_ == 0 && holes_) {
            std::erase(members_, nullptr);
            holes_ = false;
        }
    }
    std::size_t Count() const {
        return static_cast<std::size_t>(
            std::count_if(members_.begin(), members_.end(), [](T* m) { return m; }));
    }
    // Members in order, with empty slots while a pass runs.
    const std::vector<T*>& Members() const { return members_; }

private:
    std::vector<T*> members_;
    int passes_ = 0;
    bool holes_ = false;
};

}  // namespace zorvic::platform
