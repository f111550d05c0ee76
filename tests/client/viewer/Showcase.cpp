// zorvic_showcase: the whole game in the window on a fresh save in memory,
// with one of a few prepared moments set up through the game's own windows,
// for screenshots of screens a fresh save does not reach quickly: "bag" (the
// equipment window with a full set worn), "page" and "pageworse" (the page of
// an item better, or worse, than the one worn, with the comparison), "stats"
// (the hero stats window), "tools"
// and "toolpage" (the tool shop after the first hatchet, and that hatchet's
// page with a goal reached), "merge" (three equal items in the merge
// slots), "medals" (the medals window), "newmedal" (a medal level just
// bought) and "effects" (the enemies nearest the hero brought up before it,
// stunned, burning and poisoned, the camera zoomed in).
#include <CLI/CLI.hpp>
#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <memory>

#include "app/Game.h"
#include "buildings/EquipmentWindow.h"
#include "buildings/ItemView.h"
#include "buildings/MergeWindow.h"
#include "buildings/ToolEntryView.h"
#include "buildings/ToolsWindow.h"
#include "client/ClientLoop.h"
#include "client/GameView.h"
#include "client/RunOptionsFrom.h"
#include "economy/ResourcesData.h"
#include "effects/BashEffect.h"
#include "effects/BashImmune.h"
#include "effects/BurnEffect.h"
#include "effects/EffectPool.h"
#include "effects/PoisonEffect.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyComponent.h"
#include "platform/ecs/World.h"
#include "hero/CameraFollowSystem.h"
#include "hero/Player.h"
#include "items/Inventory.h"
#include "items/ItemGenerator.h"
#include "items/Ring.h"
#include "items/Tool.h"
#include "platform/base/Service.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/services/IClock.h"
#include "platform/widgets/Button.h"
#include "progression/MedalsWindow.h"
#include "ui/NewItem.h"
#include "ui/WindowRequests.h"

namespace {

using namespace zorvic;
using items::ItemType;
using items::Rarity;
using platform::Service;

items::Inventory& Bag() {
    return Service<items::Inventory>::Get();
}

items::EquipableItem& Add(ItemType type, Rarity rarity, items::ItemClassType itemClass, int level) {
    auto item = items::ItemGenerator::Plain(type);
    item->rarity = rarity;
    item->itemClassType = itemClass;
    item->level = level;
    return Bag().Add(std::move(item));
}

void WearFullSet() {
    auto& hero = Service<hero::Player>::Get();
    hero.level.SetValue(12);  // the ring slots open
    hero.OnLevelUp.Invoke();
    Bag().Equip(Add(ItemType::Weapon, Rarity::Epic, items::ItemClassType::Fire, 7));
    Bag().Equip(Add(ItemType::Shield, Rarity::Rare, items::ItemClassType::None, 5));
    Bag().Equip(Add(ItemType::Helmet, Rarity::Uncommon, items::ItemClassType::None, 4));
    Bag().Equip(Add(ItemType::Armor, Rarity::Legendary, items::ItemClassType::Electro, 9));
    Bag().Equip(Add(ItemType::Gloves, Rarity::Common, items::ItemClassType::None, 2));
    Bag().Equip(Add(ItemType::Boots, Rarity::Rare, items::ItemClassType::Poison, 3));
    for (int i = 0; i < 3; ++i) {
        auto ring = std::make_unique<items::Ring>();
        ring->wrappers.push_back({i == 0 ? stats::StatType::Attack : stats::StatType::Health,
                                  stats::StatModType::Flat, "", 5.0f + 4.0f * static_cast<float>(i)});
        ring->ringPower = 15.0f + 25.0f * static_cast<float>(i);
        ring->level = 1 + i;
        ring->maxLevel = 18;
        items::Ring& added = Bag().Add(std::move(ring));
        if (i < 2) Bag().Equip(added);
    }
    Add(ItemType::Helmet, Rarity::Epic, items::ItemClassType::None, 2);
    Add(ItemType::Boots, Rarity::Common, items::ItemClassType::None, 1);
    Add(ItemType::Weapon, Rarity::Uncommon, items::ItemClassType::Poison, 1);
}

void Rich() {
    auto& wallet = Service<hero::Player>::Get().resourcesData;
    for (auto type : {economy::ResourceType::Gold, economy::ResourceType::MoonEssence,
                      economy::ResourceType::BronzeIgnot, economy::ResourceType::SilverIgnot})
        wallet.GetResource(type).SetValue(50000);
}

buildings::ItemView* ViewOf(const std::vector<buildings::ItemView*>& views, Rarity rarity, ItemType type) {
    for (buildings::ItemView* view : views) {
        const auto* item = dynamic_cast<const items::EquipableItem*>(view->item);
        if (item && !item->isEquiped && item->rarity == rarity && item->itemType == type) return view;
    }
    return nullptr;
}

// The effects laid on the enemies; they outlast the run.
struct ShownEffects {
    effects::EffectPool<effects::BashImmune> immunes;
    effects::EffectPool<effects::BashEffect> stuns;
    effects::EffectPool<effects::BurnEffect> burns;
    effects::EffectPool<effects::PoisonEffect> poisons;
};

// Up to three live enemies by distance from the hero: the first stunned, the
// second burning, the third poisoned (two stacks).
void LayEffects(ShownEffects& shown) {
    auto& world = Service<platform::World>::Get();
    const glm::vec3 hero = Service<hero::Player>::Get().GetTransform().Position();
    std::vector<enemies::Enemy*> near;
    auto& all = world.GetFilter<platform::With<enemies::EnemyComponent>>();
    for (int i = 0; i < all.Count(); ++i) {
        enemies::Enemy* enemy = all.Get<enemies::EnemyComponent>(i).enemy;
        if (enemy && enemy->GetSceneObject().ActiveInHierarchy() && !enemy->IsDead()) near.push_back(enemy);
    }
    std::sort(near.begin(), near.end(), [&](enemies::Enemy* a, enemies::Enemy* b) {
        return glm::distance(a->GetTransform().Position(), hero) < glm::distance(b->GetTransform().Position(), hero);
    });
    // Brought up in front of the hero, where the camera (zoomed in) shows them large.
    const glm::vec3 places[] = {{-3.6f, 0, 0.2f}, {-2.6f, 0, -1.0f}, {-1.2f, 0, -2.6f}};
    for (std::size_t i = 0; i < near.size() && i < std::size(places); ++i) {
        if (near[i]->navMeshAgent) near[i]->navMeshAgent->Warp(hero + places[i]);
    }
    if (near.size() > 0) {
        auto& stun = shown.stuns.Take();
        stun.Init(1e6f, "", shown.immunes);
        near[0]->ApplyBuff(stun);
    }
    if (near.size() > 1) {
        auto& burn = shown.burns.Take();
        burn.Init(1e6f, "");
        near[1]->ApplyBuff(burn);
    }
    for (int i = 0; i < 2 && near.size() > 2; ++i) {
        auto& poison = shown.poisons.Take();
        poison.Init(1, 1e6f, 1e6f, "");
        near[2]->ApplyBuff(poison);
    }
}

using Steps = std::map<long, std::function<void()>>;

// What to do at which frame after the world is up.
Steps Scenario(const std::string& name, ShownEffects& shown) {
    Steps steps;
    if (name == "effects") {
        steps[0] = [] { Service<hero::CameraFollowSystem>::Get().ZoomBy(0.1f); };  // as near as it goes
        steps[150] = [&shown] { LayEffects(shown); };
    }
    if (name == "bag" || name == "page" || name == "pageworse") {
        steps[0] = [] {
            WearFullSet();
            Rich();
            ui::RequestOpen(ui::WindowType::Inventory);
        };
        if (name != "bag") {
            // An epic helmet beats the one worn; common boots fall short of the rare ones worn.
            const bool better = name == "page";
            steps[10] = [better] {
                auto& window = Service<buildings::EquipmentWindow>::Get();
                auto* view = better ? ViewOf(window.equipableViews, Rarity::Epic, ItemType::Helmet)
                                    : ViewOf(window.equipableViews, Rarity::Common, ItemType::Boots);
                if (view) view->Tap();
            };
        }
    } else if (name == "stats") {
        steps[0] = [] { ui::RequestOpen(ui::WindowType::Stats); };
    } else if (name == "tools" || name == "toolpage") {
        steps[0] = [] {
            Rich();
            ui::RequestOpen(ui::WindowType::Tools);
        };
        // The first hatchet bought; its goals half reached, for the page.
        steps[10] = [] {
            auto& tools = Service<buildings::ToolsWindow>::Get();
            if (!tools.entryViews.empty()) tools.entryViews[0]->PressBuy();
            if (!Bag().tools.empty()) {
                items::Tool& hatchet = *Bag().tools[0];
                Bag().Equip(hatchet);
                if (!hatchet.goal.goals.empty())
                    hatchet.OnMinedResources(economy::ResourceType::Wood, hatchet.goal.goals[0].goal);
            }
        };
        if (name == "toolpage") {
            steps[20] = [] {
                if (auto* popUp = Service<ui::NewItem>::Find(); popUp && popUp->button) popUp->button->Click();
                ui::RequestOpen(ui::WindowType::Inventory);
            };
            steps[30] = [] {
                auto& window = Service<buildings::EquipmentWindow>::Get();
                if (!window.toolViews.empty()) window.toolViews[0]->Tap();
            };
        }
    } else if (name == "merge") {
        steps[0] = [] {
            for (int i = 0; i < 3; ++i) Add(ItemType::Armor, Rarity::Rare, items::ItemClassType::Fire, 1 + 2 * i);
            Add(ItemType::Armor, Rarity::Rare, items::ItemClassType::Poison, 2);
            Add(ItemType::Weapon, Rarity::Epic, items::ItemClassType::Electro, 4);
            Add(ItemType::Boots, Rarity::Common, items::ItemClassType::None, 1);
            ui::RequestOpen(ui::WindowType::Merge);
        };
        steps[10] = [] {
            auto& merge = Service<buildings::MergeWindow>::Get();
            std::vector<buildings::ItemView*> chosen;
            for (buildings::ItemView* view : merge.itemViews) {
                const auto* item = dynamic_cast<const items::EquipableItem*>(view->item);
                if (item && item->itemType == ItemType::Armor && item->itemClassType == items::ItemClassType::Fire)
                    chosen.push_back(view);
            }
            for (buildings::ItemView* view : chosen) merge.Select(*view);
        };
    } else if (name == "medals" || name == "newmedal") {
        steps[0] = [] {
            Rich();
            ui::RequestOpen(ui::WindowType::Medals);
        };
        if (name == "newmedal") {
            steps[10] = [] { Service<progression::MedalsWindow>::Get().buyRandom->Click(); };
        }
    }
    return steps;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace zorvic::client;
    CLI::App cli{"Shows a prepared moment of the game in the window.", "zorvic_showcase"};
    std::string scenario;
    std::string screenshot;
    std::string dataDir = ZORVIC_DATA_DIR;
    std::string config;
    cli.add_option("SCENARIO", scenario, "bag, page, pageworse, stats, tools, toolpage, merge, medals, newmedal or effects")->required();
    cli.add_option("--screenshot", screenshot, "write a PNG of the last frame to FILE and exit")->required();
    cli.add_option("--data", dataDir, "the game's data folder")->check(CLI::ExistingDirectory);
    cli.add_option("--config", config, "settings file (none: the defaults, nothing written)");
    CLI11_PARSE(cli, argc, argv);
    ShownEffects shown;
    Steps steps = Scenario(scenario, shown);
    if (steps.empty()) {
        std::cerr << "zorvic_showcase: no scenario " << scenario << "\n";
        return 1;
    }

    zorvic::app::PlayOptions play;
    play.screenshot = screenshot;
    play.frames = 60 * 5;
    std::string error;
    const auto run = RunOptionsFrom(play, error);
    if (!run) {
        std::cerr << "zorvic_showcase: " << error << "\n";
        return 1;
    }
    WindowOptions options;
    options.vsync = false;
    auto window = Window::Open(options, error);
    if (!window) {
        std::cerr << error;
        return 1;
    }
    zorvic::platform::FakeClock clock(1'767'225'600);
    zorvic::app::GameOptions gameOptions;
    gameOptions.dataDir = dataDir;
    gameOptions.clock = &clock;
    gameOptions.configPath = config;
    auto game = zorvic::app::Game::Boot(gameOptions, error);
    if (!game) {
        std::cerr << "zorvic_showcase: " << error << "\n";
        return 1;
    }
    // The steps count from the first frame the hero and its bag are there.
    long ready = -1;
    long frame = 0;
    GameView view(game->Loop(), game.get(), [&](float delta) {
        game->Frame(delta);
        clock.Advance(delta);
        ++frame;
        if (ready < 0 && frame > 120 && Service<zorvic::items::Inventory>::Find()) ready = frame;
        if (ready < 0) return;
        const auto step = steps.find(frame - ready);
        if (step != steps.end()) step->second();
    });
    ClientLoop loop(*window, view);
    if (!loop.Init(error)) {
        std::cerr << "zorvic_showcase: " << error << "\n";
        return 1;
    }
    return loop.Run(*run);
}
