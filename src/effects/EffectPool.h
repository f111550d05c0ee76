// EffectPool<T>: the effects of one kind a carrier hands out. Take gives a
// parked effect or makes one; an effect goes back by itself when it leaves its
// target (or is refused). An effect whose target was destroyed without
// removing it is parked again the next time the pool runs dry. When the pool
// goes, every effect still on a living target is removed from it first, so
// no target keeps a pointer to a freed effect and no stat keeps its modifier.
#pragma once

#include <memory>
#include <vector>

#include "effects/ATimedEffect.h"

namespace zorvic::effects {

class IEffectPool {
public:
    virtual void Release(ATimedEffect& effect) = 0;

protected:
    ~IEffectPool() = default;
};

template <class T>
class EffectPool final : public IEffectPool {
public:
    EffectPool() = default;
    EffectPool(const EffectPool&) = delete;
    EffectPool& operator=(const EffectPool&) = delete;
    ~EffectPool() {
        for (const auto& effect : items_) {
            if (effect->InUse() && effect->TargetAlive()) effect->Remove(*effect->buffable);
            effect->pool_ = nullptr;
        }
    }

    T& Take() {
        if (free_.empty()) ParkOrphans();
        T* effect;
        if (free_.empty()) {
            items_.push_back(std::make_unique<T>());
            effect = items_.back().get();
            effect->pool_ = this;
        } else {
            effect = free_.back();
            free_.pop_back();
        }
        effect->inUse_ = true;
        return *effect;
    }

    void Release(ATimedEffect& effect) override {
        if (!effect.inUse_) return;
        effect.inUse_ = false;
        effect.joined_ = false;
        free_.push_back(static_cast<T*>(&effect));
    }

    // Effects handed out and not back yet.
    int InUseCount() const { return static_cast<int>(items_.size() - free_.size()); }
    int Size() const { return static_cast<int>(items_.size()); }

private:
    void ParkOrphans() {
        for (const auto& effect : items_) {
            if (effect->inUse_ && effect->joined_ && !effect->targetAlive_.Alive()) {
                effect->HideParticles();
                effect->buffable = nullptr;
                Release(*effect);
            }
        }
    }

    std::vector<std::unique_ptr<T>> items_;
    std::vector<T*> free_;
};

}  // namespace zorvic::effects
