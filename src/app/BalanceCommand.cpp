/*
 * Turns a request naming a group and a function into a CSV table of one balance formula.
 * Functions() is the table the rest reads: each entry pairs the names with the options the formula
 * needs, the meaning of its first column and a lambda that calls it. RunBalanceCommand drives
 * three steps in order: Parse checks names and numbers and picks an entry, Compute calls the
 * lambda once per row, and Print writes the rows. Parse and Compute report a failure as an empty
 * optional with the message in error, so no output is written until the whole table exists.
 */
#include "app/BalanceCommand.h"

#include <array>
#include <charconv>
#include <cmath>
#include <functional>
#include <ostream>
#include <span>
#include <stdexcept>
#include <string_view>
#include <variant>
#include <vector>

#include "balance/AttackModifiers.h"
#include "balance/Items.h"
#include "balance/MedalType.h"
#include "balance/Medals.h"
#include "balance/Mines.h"
#include "balance/Player.h"
#include "balance/Rarity.h"
#include "balance/Skills.h"
#include "balance/TrainingBase.h"
#include "core/NumberText.h"
#include "economy/Cost.h"
#include "economy/ResourceType.h"
#include "stats/StatType.h"

namespace zorvic::app {

namespace {

using balance::AttackModifiers;
using balance::Items;
using balance::Medals;
using balance::MedalType;
using balance::Mines;
using balance::Rarity;
using balance::Skills;
using balance::TrainingBase;
using economy::Cost;
using economy::ResourceType;
using stats::StatType;

// Bounds both ends of --levels, which limits a table to 2,000,001 rows. Within it every x also
// converts to float exactly, as floats hold all whole numbers up to 16,777,216.
constexpr int kLevelLimit = 1'000'000;

// Options a formula cannot do without, one bit each so that they combine: kResource | kStat is 2 |
// 1 = 3. --tier has no bit because it has a default: Items GetValue runs with tier 0 when none is
// given.
enum Needs : unsigned {
    kNone = 0,
    kStat = 1u << 0,
    kResource = 1u << 1,
    kRarity = 1u << 2,
    kMedal = 1u << 3,
    kPower = 1u << 4,
};

// What the first column counts.
enum class Axis { Level, Tries, Bought, Damage, Rarity };

// The lambdas in Functions() take their fixed arguments from here. A field keeps its default when
// its option was not given; Parse refuses the request if the formula needs that option.
struct Arguments {
    StatType stat = StatType::Attack;
    ResourceType resource = ResourceType::Gold;
    Rarity rarity = Rarity::Common;
    MedalType medal = MedalType::Bronze;
    int tier = 0;
    float power = 0;
};

using Result = std::variant<float, Cost>;

// One entry of the formula table. compute takes the value of the first column as x; entries on
// Axis::Rarity ignore x and read the rarity that Compute sets for each row.
struct Function {
    std::string_view group;
    std::string_view name;
    unsigned needs;
    Axis axis;
    std::function<Result(const Arguments&, int x)> compute;
};

// Result has no int alternative, and int to float is a narrowing conversion that the variant's
// constructor does not take, so whole-number results are converted here first. The damage values
// passed as x go through it too.
float Number(int value) {
    return static_cast<float>(value);
}

// Built on the first call and not changed after, so the entry pointer in BalanceQuery and the name
// views from Groups() stay valid. The order of entries is the order of groups and functions in the
// help and the error messages. A formula on an existing Axis needs only an entry here to be
// listed, parsed and printed.
const std::vector<Function>& Functions() {
    static const std::vector<Function> functions = {
        {"Player", "GetExp", kNone, Axis::Level,
         [](const Arguments&, int l) { return Result(balance::Player::GetExp(l)); }},
        {"TrainingBase", "GetValue", kStat, Axis::Level,
         [](const Arguments& a, int l) { return Result(TrainingBase::GetValue(a.stat, l)); }},
        {"TrainingBase", "GetCost", kStat, Axis::Level,
         [](const Arguments& a, int l) { return Result(TrainingBase::GetCost(l, a.stat)); }},
        {"TrainingBase", "GetCoefCostSpecialStats", kNone, Axis::Level,
         [](const Arguments&, int l) { return Result(TrainingBase::GetCoefCostSpecialStats(l)); }},
        {"Items", "GetValue", kStat, Axis::Level,
         [](const Arguments& a, int l) { return Result(Items::GetValue(a.stat, l, a.tier)); }},
        {"Items", "GetUpgradeCost", kNone, Axis::Level,
         [](const Arguments&, int l) { return Result(Items::GetUpgradeCost(l)); }},
        {"Items", "GetRingUpgradeCost", kPower, Axis::Level,
         [](const Arguments& a, int l) { return Result(Items::GetRingUpgradeCost(l, a.power)); }},
        {"Items", "GetCraftCost", kResource, Axis::Tries,
         [](const Arguments& a, int n) { return Result(Items::GetCraftCost(n, a.resource)); }},
        {"Items", "GetMaxLevel", kNone, Axis::Rarity,
         [](const Arguments& a, int) { return Result(Number(Items::GetMaxLevel(a.rarity))); }},
        {"Items", "GetTraidersItemCost", kNone, Axis::Rarity,
         [](const Arguments& a, int) { return Result(Items::GetTraidersItemCost(a.rarity)); }},
        {"Mines", "GetValue", kResource | kStat, Axis::Level,
         [](const Arguments& a, int l) { return Result(Mines::GetValue(a.resource, a.stat, l, a.tier)); }},
        {"Mines", "GetCost", kResource | kStat, Axis::Level,
         [](const Arguments& a, int l) { return Result(Mines::GetCost(a.resource, a.stat, l, a.tier)); }},
        {"Medals", "GetValue", kMedal | kStat, Axis::Level,
         [](const Arguments& a, int l) { return Result(Medals::GetValue(a.medal, a.stat, l)); }},
        {"Medals", "GetCost", kMedal, Axis::Bought,
         [](const Arguments& a, int n) { return Result(Medals::GetCost(a.medal, n)); }},
        {"AttackModifiers", "GetFireDamage", kRarity, Axis::Damage,
         [](const Arguments& a, int d) {
             return Result(AttackModifiers::GetFireDamage(a.rarity, Number(d)));
         }},
        {"AttackModifiers", "GetPoisonDamage", kRarity, Axis::Damage,
         [](const Arguments& a, int d) {
             return Result(AttackModifiers::GetPoisonDamage(a.rarity, Number(d)));
         }},
        {"AttackModifiers", "GetPoisonCountStack", kNone, Axis::Rarity,
         [](const Arguments& a, int) {
             return Result(Number(AttackModifiers::GetPoisonCountStack(a.rarity)));
         }},
        {"AttackModifiers", "GetShockDamage", kRarity, Axis::Damage,
         [](const Arguments& a, int d) {
             return Result(AttackModifiers::GetShockDamage(a.rarity, Number(d)));
         }},
        {"AttackModifiers", "GetShockChainLength", kNone, Axis::Rarity,
         [](const Arguments& a, int) {
             return Result(Number(AttackModifiers::GetShockChainLength(a.rarity)));
         }},
        {"Skills", "GetRequiredOnLevelUp", kNone, Axis::Level,
         [](const Arguments&, int l) { return Result(Number(Skills::GetRequiredOnLevelUp(l))); }},
    };
    return functions;
}

// Collects the group names without repeats. The linear search keeps the order in which they first
// occur (Player, TrainingBase, Items and so on), which a sorted set would lose.
std::vector<std::string_view> Groups() {
    std::vector<std::string_view> groups;
    for (const auto& f : Functions()) {
        if (std::find(groups.begin(), groups.end(), f.group) == groups.end()) groups.push_back(f.group);
    }
    return groups;
}

std::string Join(std::span<const std::string_view> names) {
    std::string text;
    for (const auto name : names) {
        if (!text.empty()) text += ", ";
        text += name;
    }
    return text;
}

// The functions by group, for --help.
std::string FunctionList() {
    std::string text = "functions by group:\n";
    for (const auto group : Groups()) {
        text += "  " + std::string(group) + ":";
        // The whole table is scanned again for each group, so a group's functions share one line
        // even when its entries are not adjacent.
        for (const auto& f : Functions()) {
            if (f.group == group) text += " " + std::string(f.name);
        }
        text += "\n";
    }
    return text;
}

// An absent option counts as success and leaves value at its default; whether the formula can do
// without it is decided later in Parse. On an unknown name value is left alone and error lists the
// valid ones.
template <class Enum, std::size_t N, class Parse>
bool ParseName(const std::optional<std::string>& text, const char* option,
               const std::array<std::string_view, N>& names, Parse parse, Enum& value, std::string& error) {
    if (!text) return true;
    if (const auto parsed = parse(*text)) {
        value = *parsed;
        return true;
    }
    error = "\"" + *text + "\" is not a valid " + option + "; valid names: " + Join(names);
    return false;
}

// Takes the text only if from_chars consumes all of it: "12x" stops at the x and is refused, as
// are "", "+5" and " 5", since from_chars skips neither a plus sign nor spaces. A number beyond
// int fails through ec.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Both ends are inclusive, so the default gives 11 rows, 0 to 10.
struct Range {
    int from = 0;
    int to = 10;
};

// Splits at the first "..": "3..7" gives 3 and 7, while "5" has no dots and becomes 5..5. An open
// end such as "..7" fails because ParseInt refuses the empty text, and "1..2..3" because "2..3" is
// not a number. A returned Range has from <= to, so Compute's loop makes at least one row.
std::optional<Range> ParseLevels(std::string_view text) {
    const auto dots = text.find("..");
    const auto from = ParseInt(text.substr(0, dots));
    const auto to = dots == std::string_view::npos ? from : ParseInt(text.substr(dots + 2));
    if (!from || !to || *from > *to || *from < -kLevelLimit || *to > kLevelLimit) return std::nullopt;
    return Range{*from, *to};
}

// Writes the shortest digits that read back to the same float, without an exponent: 0.1f becomes
// 0.1 and 1e10f becomes 10000000000. ToText steps in if the text does not fit the buffer.
std::string NumberText(float value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return ec == std::errc() ? std::string(buffer, end) : core::ToText(value);
}

std::string_view AxisName(Axis axis) {
    switch (axis) {
        case Axis::Level:
            return "level";
        case Axis::Tries:
            return "tries";
        case Axis::Bought:
            return "bought";
        case Axis::Damage:
            return "damage";
        case Axis::Rarity:
            return "rarity";
    }
    // Reached only by a value outside the enum, for which the function must still return
    // something.
    return "level";
}

// Takes a single bit, not a combination: kStat | kResource would match no case and come out as
// --power.
std::string_view NeedText(unsigned need) {
    switch (need) {
        case kStat:
            return "--stat";
        case kResource:
            return "--resource";
        case kRarity:
            return "--rarity";
        case kMedal:
            return "--medal";
        default:
            return "--power";
    }
}

}  // namespace

namespace {

// What a request asks for, checked.
struct BalanceQuery {
    // Points into the static table of Functions(), so it is not owned. It is never null in a query
    // that Parse returns.
    const Function* function = nullptr;
    Arguments args;
    Range range;
};

// key is the text of the first column: a rarity name on Axis::Rarity, a number on the other axes.
struct Row {
    std::string key;
    Result result;
};

// Parse: names and numbers checked; a usage error otherwise.
std::optional<BalanceQuery> Parse(const BalanceRequest& request, std::string& error) {
    const auto groups = Groups();
    if (std::find(groups.begin(), groups.end(), request.group) == groups.end()) {
        error = "unknown group \"" + request.group + "\"; valid groups: " + Join(groups);
        return std::nullopt;
    }
    BalanceQuery query;
    std::vector<std::string_view> names;
    // Gathers the group's function names while searching, so an unknown function can be answered
    // with the valid ones of that group alone.
    for (const auto& f : Functions()) {
        if (f.group != request.group) continue;
        names.push_back(f.name);
        if (f.name == request.function) query.function = &f;
    }
    if (!query.function) {
        error = "unknown function \"" + request.function + "\" of " + request.group + "; valid functions: " +
                Join(names);
        return std::nullopt;
    }
    Arguments& args = query.args;
    // The chain stops at the first bad name, so error describes that one. A name is checked even
    // when the chosen formula has no use for it.
    if (!ParseName(request.stat, "stat", stats::kStatTypeIdentifiers, stats::ParseStatType, args.stat, error) ||
        !ParseName(request.resource, "resource", economy::kResourceTypeNames, economy::ParseResourceType,
                   args.resource, error) ||
        !ParseName(request.rarity, "rarity", balance::kRarityNames, balance::ParseRarity, args.rarity, error) ||
        !ParseName(request.medal, "medal", balance::kMedalTypeNames, balance::ParseMedalType, args.medal,
                   error)) {
        return std::nullopt;
    }
    const std::array<std::pair<unsigned, bool>, 5> given = {{{kStat, request.stat.has_value()},
                                                             {kResource, request.resource.has_value()},
                                                             {kRarity, request.rarity.has_value()},
                                                             {kMedal, request.medal.has_value()},
                                                             {kPower, request.power.has_value()}}};
    // The first missing option in the order of given is reported: Mines GetCost with neither
    // --stat nor --resource asks for --stat.
    for (const auto& [need, present] : given) {
        if ((query.function->needs & need) && !present) {
            error = request.group + " " + request.function + " needs " + std::string(NeedText(need));
            return std::nullopt;
        }
    }
    if (request.tier) {
        const auto tier = ParseInt(*request.tier);
        if (!tier) {
            error = "\"" + *request.tier + "\" is not a whole-number tier";
            return std::nullopt;
        }
        args.tier = *tier;
    }
    if (request.power) {
        const auto power = core::ParseFloat(*request.power);
        // The isfinite test keeps infinity and NaN out of the formula and the table.
        if (!power || !std::isfinite(*power)) {
            error = "\"" + *request.power + "\" is not a number";
            return std::nullopt;
        }
        args.power = *power;
    }
    if (request.levels) {
        const auto parsed = ParseLevels(*request.levels);
        if (!parsed) {
            error = "\"" + *request.levels + "\" is not a range A..B of whole numbers with A <= B within " +
                    std::to_string(kLevelLimit) + " of 0";
            return std::nullopt;
        }
        query.range = *parsed;
    }
    return query;
}

// Run: every row computed before anything is printed, so an error leaves no half table.
std::optional<std::vector<Row>> Compute(const BalanceQuery& query, const BalanceRequest& request,
                                        std::string& error) {
    std::vector<Row> rows;
    try {
        // Here --rarity is a filter, not a requirement: without it there is one row per rarity
        // name, with it only the matching row. The range of levels is not used on this axis.
        if (query.function->axis == Axis::Rarity) {
            for (std::size_t i = 0; i < balance::kRarityNames.size(); ++i) {
                // The cast relies on kRarityNames listing the names in the order of the enum's
                // values, counted from 0.
                const auto rarity = static_cast<Rarity>(i);
                if (request.rarity && rarity != query.args.rarity) continue;
                Arguments at = query.args;
                at.rarity = rarity;
                rows.push_back({std::string(balance::kRarityNames[i]), query.function->compute(at, 0)});
            }
        } else {
            // The cast back to int loses nothing, since the range lies within kLevelLimit of 0.
            for (long long x = query.range.from; x <= query.range.to; ++x) {
                rows.push_back({std::to_string(x), query.function->compute(query.args, static_cast<int>(x))});
            }
        }
    } catch (const std::out_of_range& e) {
        // The exception's text is taken as the name of the argument the formula has no rule for.
        // With --stat Crit and the text statType, the message ends in "has no rule for statType
        // Crit"; when the option was not given, the value is left out. Exceptions of other types
        // pass on to the caller.
        const std::string argument = e.what();
        std::string given;
        if (argument == "statType" && request.stat) given = " " + *request.stat;
        if (argument == "rarity" && request.rarity) given = " " + *request.rarity;
        if (argument == "medalType" && request.medal) given = " " + *request.medal;
        error = request.group + " " + request.function + " has no rule for " + argument + given;
        return std::nullopt;
    }
    return rows;
}

// Report: the rows as CSV.
void Print(const std::vector<Row>& rows, Axis axis, std::ostream& out) {
    // Cost columns: every resource any row names, in the order first met.
    std::vector<ResourceType> columns;
    // All rows are scanned before the header is written, because a later level may name a resource
    // the earlier ones do not, and each CSV line needs the same columns.
    for (const auto& row : rows) {
        if (const auto* cost = std::get_if<Cost>(&row.result)) {
            for (const auto& [type, amount] : cost->GetResources()) {
                if (std::find(columns.begin(), columns.end(), type) == columns.end()) columns.push_back(type);
            }
        }
    }
    // The first row speaks for the whole table, since its rows come from one lambda and a lambda
    // wraps a single return type.
    const bool isCost = !rows.empty() && std::holds_alternative<Cost>(rows.front().result);
    out << AxisName(axis);
    if (isCost) {
        for (const auto type : columns) out << "," << economy::ResourceTypeName(type);
    } else {
        out << ",value";
    }
    out << "\n";
    for (const auto& row : rows) {
        out << row.key;
        if (const auto* cost = std::get_if<Cost>(&row.result)) {
            // A resource the price does not name stays an empty cell: nothing to pay is not a price of 0.
            for (const auto type : columns) {
                const auto& entries = cost->GetResources();
                // If level 0 costs 5 Gold and level 1 adds Wood, the row of level 0 is "0,5," with
                // an empty last cell.
                const bool named = std::any_of(entries.begin(), entries.end(),
                                               [type](const Cost::Entry& e) { return e.first == type; });
                out << "," << (named ? NumberText((*cost)[type]) : "");
            }
        } else {
            out << "," << NumberText(std::get<float>(row.result));
        }
        out << "\n";
    }
}

}  // namespace

std::string BalanceGroupsText() {
    const auto groups = Groups();
    return Join(groups);
}

std::string BalanceFunctionList() {
    return FunctionList();
}

// Returns 1 on either failure and 0 after a printed table. Only a request that Parse refuses is
// pointed to the help; Compute fails on a well-formed request whose arguments the formula does not
// cover.
int RunBalanceCommand(const BalanceRequest& request, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<BalanceQuery> query = Parse(request, error);
    if (!query) {
        err << "zorvic balance: " << error << " (see zorvic balance --help)\n";
        return 1;
    }
    const auto rows = Compute(*query, request, error);
    if (!rows) {
        err << "zorvic balance: " << error << "\n";
        return 1;
    }
    Print(*rows, query->function->axis, out);
    return 0;
}

}  // namespace zorvic::app
