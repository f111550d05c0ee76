// Something bought level by level with wallet resources: training upgrades,
// mine upgrades, items.
#pragma once

namespace zorvic::economy {
class ResourcesData;
}

namespace zorvic::stats {

class IUpgradable {
public:
    virtual ~IUpgradable() = default;
    virtual bool CanUpgrade(economy::ResourcesData& money) = 0;
    virtual void TryUpgrade(economy::ResourcesData& money) = 0;
};

}  // namespace zorvic::stats
