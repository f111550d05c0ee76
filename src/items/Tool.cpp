/*
 * Builds a tool's look, stats and goals from its tier, then moves goal rewards on and off the
 * hero. StatsInit sets everything up from the stored wrappers, tier and progress. While the tool
 * is equipped, a subscription to the harvest event feeds OnMinedResources, which raises
 * goalsAchieved and lets CheckGoals attach what was reached. Each goal's added flag records
 * whether its modifier is on the hero, so a reward is not attached twice.
 */
#include "items/Tool.h"

#include <stdexcept>

#include "items/HeroLink.h"
#include "items/ItemConfig.h"
#include "items/ItemText.h"
#include "items/ToolTiers.h"
#include "stats/PlayerStats.h"

namespace zorvic::items {

using stats::StatType;

Tool::~Tool() {
    // The harvest handler captures this tool, so it must not outlive it.
    StopCounting();
}

void Tool::StatsInit(const ItemConfig& config) {
    const auto kind = config.toolsData.find(configType);
    if (kind == config.toolsData.end()) throw std::out_of_range("configType");
    const auto entry = kind->second.find(tier);
    if (entry == kind->second.end()) throw std::out_of_range("tier");
    // Points into the configuration's own map, so the configuration must outlive the tool.
    data = &entry->second;
    icon = data->icon;
    name = data->name;
    visualModel = data->visual;
    // The cap equals the current level, which leaves no room for upgrades.
    maxLevel = level;
    stats.clear();
    for (const StatWrapper& wrapper : wrappers) {
        auto stat = std::make_unique<stats::StatModifier>(std::string(stats::StatTypeName(wrapper.statType)),
                                                          wrapper.statType, wrapper.baseValue,
                                                          stats::StatModType::Flat);
        stat->baseValue = wrapper.baseValue;
        stats.push_back(std::move(stat));
    }
    // Rebuilt goals start with added unset, so the passive rewards already earned have to be
    // attached again right after.
    BuildGoals();
    // Passive rewards reached count for every owned tool, equipped or not.
    for (Goal& g : goal.goals) {
        if (g.goal <= goalsAchieved && !g.added && g.passive) g.added = AddToHero(g);
    }
}

// Goals are spaced evenly by main * goalFactor. A tier 1 hatchet has 10 * 4 = 40, so its goals lie
// at 40, 80 and on to 240 wood. The first gives 2 wood damage while equipped; the fifth, at 200,
// gives 5 wood drop for good.
void Tool::BuildGoals() {
    const ToolTier& t = ToolTiers::Get(tier);
    const bool hatchet = IsHatchet();
    const StatType own = hatchet ? StatType::WoodDamage : StatType::StoneDamage;
    const StatType other = hatchet ? StatType::StoneDamage : StatType::WoodDamage;
    const StatType drop = hatchet ? StatType::WoodDrop : StatType::StoneDrop;
    struct Reward {
        bool passive;
        StatType stat;
        float value;
        const char* suffix;
    };
    const Reward rewards[ToolTiers::kGoals] = {
        {false, own, t.goalReward, ""},
        {false, own, t.goalReward, ""},
        {true, other, t.goalReward, ""},
        {false, own, t.goalReward, ""},
        {true, drop, ToolTiers::DropReward(tier), "%"},
        {true, hatchet ? t.hatchetSixth : t.pickAxeSixth, hatchet ? t.hatchetSixthValue : t.pickAxeSixthValue,
         ""},
    };
    // The old rewards go with their goals; the hero's stats forget them.
    goal.goals.clear();
    for (int k = 1; k <= ToolTiers::kGoals; ++k) {
        const Reward& r = rewards[k - 1];
        Goal g;
        g.passive = r.passive;
        g.goal = t.main * t.goalFactor * static_cast<float>(k);
        g.statModifier =
            std::make_unique<stats::StatModifier>(std::string(stats::StatTypeName(r.stat)), r.stat, r.value,
                                                  stats::StatModType::Flat, r.suffix, this);
        goal.goals.push_back(std::move(g));
    }
}

// Returns whether the modifier was attached. Without a hero, stats or a matching stat it returns
// false, so added stays unset and a later check tries again.
bool Tool::AddToHero(Goal& g) {
    if (!hero_ || !hero_->stats) return false;
    stats::Stat* stat = hero_->stats->Find(g.statModifier->statType);
    if (!stat) return false;
    stat->AddModifier(*g.statModifier);
    return true;
}

void Tool::RemoveFromHero(Goal& g) {
    if (!hero_ || !hero_->stats) return;
    if (stats::Stat* stat = hero_->stats->Find(g.statModifier->statType))
        stat->RemoveModifier(*g.statModifier);
}

void Tool::OnEquip() {
    // Ends any earlier subscription first, so equipping twice does not count each harvest twice.
    StopCounting();
    if (hero_ && hero_->minedResources) {
        counting_ = hero_->minedResources->Subscribe(
            [this](economy::ResourceType type, float amount) { OnMinedResources(type, amount); });
    }
    // Attaches rewards earned before this equip without announcing them, as they are not new.
    CheckGoals(false);
}

void Tool::OnUnequip() {
    StopCounting();
    for (Goal& g : goal.goals) {
        if (g.goal <= goalsAchieved && g.added && !g.passive) {
            RemoveFromHero(g);
            // Clearing the flag lets CheckGoals attach the reward again on the next equip.
            g.added = false;
        }
    }
}

void Tool::StopCounting() {
    counting_.Reset();
}

void Tool::OnMinedResources(economy::ResourceType type, float amount) {
    const bool own = IsHatchet() ? type == economy::ResourceType::Wood : type == economy::ResourceType::Stone;
    if (own) goalsAchieved += amount;
    CheckGoals(true);
}

void Tool::CheckGoals(bool notify) {
    // A goal counts as reached when progress equals it, and one large harvest can reach several:
    // 100 wood from zero passes both 40 and 80 at tier 1. Handlers of onGoalReached must not
    // rebuild the goals, since this loop is still walking them.
    for (Goal& g : goal.goals) {
        if (g.goal > goalsAchieved || g.added) continue;
        g.added = AddToHero(g);
        if (g.added && notify && hero_) hero_->onGoalReached(*this, g, goalsAchieved);
    }
}

hero::VisualItem Tool::Visual() const {
    hero::VisualItem visual = EquipableItem::Visual();
    // Until StatsInit has set data, the base class's colour stands.
    if (data) visual.color = data->color;
    return visual;
}

std::string Tool::ToString() const {
    std::string out = "{";
    ItemText::Float(out, "goalsAchieved", goalsAchieved);
    ItemText::Int(out, "tier", tier);
    WriteEquipableMembers(out);
    ItemText::ItemMembers(out, *this);
    out += '}';
    return out;
}

}  // namespace zorvic::items
