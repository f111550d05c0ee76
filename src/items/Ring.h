// Ring: made by the jeweller with one to three stats (its wrappers), each
// growing by 2 % of its base per level; upgraded with runes up to a cap fixed
// when it was made. Rings are worn in ring slots and do not show on the body.
#pragma once

#include "items/Item.h"

namespace zorvic::items {

class Ring : public Item {
public:
    std::string ToString() const override;
    void Init(const ItemConfig& config, HeroLink* hero = nullptr) override;
    void StatsInit(const ItemConfig& config) override;
    void UpdateValue() override;
    economy::Cost GetSellCost() const override;

    float ringCost = 0;   // the shop price
    float ringPower = 0;  // the ring value it was made with
};

}  // namespace zorvic::items
