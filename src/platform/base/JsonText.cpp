#include "platform/base/JsonText.h"

#include <algorithm>
#include <type_traits>
#include <vector>

#include "platform/base/AsciiText.h"
#include "platform/base/JsonStrictReader.h"
#include "platform/base/TextFile.h"

namespace zorvic::platform {

namespace {

// Builds the document as nlohmann's own parser does, and knows at each step
// where in it the parser is.
template <class json>
class Builder final : public nlohmann::json_sax<json> {
    using typename nlohmann::json_sax<json>::number_integer_t;
    using typename nlohmann::json_sax<json>::number_unsigned_t;
    using typename nlohmann::json_sax<json>::number_float_t;
    using typename nlohmann::json_sax<json>::string_t;
    using typename nlohmann::json_sax<json>::binary_t;

public:
    Builder(JsonFault& fault, std::string_view text) : fault_(fault), text_(text) {}

    json& Root() { return root_; }

    bool null() override { return Add(nullptr) != nullptr; }
    bool boolean(bool value) override { return Add(value) != nullptr; }
    bool number_integer(number_integer_t value) override { return Add(value) != nullptr; }
    bool number_unsigned(number_unsigned_t value) override { return Add(value) != nullptr; }
    bool number_float(number_float_t value, const string_t&) override { return Add(value) != nullptr; }
    bool string(string_t& value) override { return Add(std::move(value)) != nullptr; }
    bool binary(binary_t&) override { return Refuse("binary values are not JSON text"); }

    bool start_object(std::size_t) override { return Open(json::object()); }
    bool key(string_t& name) override {
        key_ = std::move(name);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(json::array()); }
    bool end_array() override { return Close(); }

    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& error) override {
        if (error.id == 406) {  // a number beyond the range of a double
            fault_ = {Here(), "number out of range (more than a number can hold)"};
            return false;
        }
        // "[json.exception.parse_error.101] parse error at line 2, column 5: syntax error while
        // parsing value - invalid literal; last read: '...'": the position and the kind, not the text.
        std::string what = error.what();
        if (const auto at = what.find("parse error"); at != std::string::npos) what = what.substr(at);
        if (const auto last = what.find("; last read"); last != std::string::npos) what.resize(last);
        if (const auto kind = what.find(": "); what.starts_with("parse error at line ") && kind != std::string::npos)
            what = "parse error at " + Where(position) + what.substr(kind);
        fault_ = {"", "not valid JSON (" + what + ")"};
        return false;
    }

private:
    // "line L, column C" of the character the parser stopped at, the position-th
    // read (1-based; one past the end when the text ran out). The parser's own
    // count moves to the next line as soon as it reads a line break, so a
    // fault at a line's end came out one line down, at column 0.
    std::string Where(std::size_t position) const {
        const std::size_t at = std::min(position == 0 ? 0 : position - 1, text_.size());
        const std::string_view before = text_.substr(0, at);
        const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
        const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
        return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
    }

    // Where the next value goes, as a JSON pointer. Worked out only for a fault:
    // an open container is its parent's last element, or one of its members.
    std::string Here() const {
        std::string pointer;
        for (std::size_t i = 1; i < stack_.size(); ++i) {
            const json& parent = *stack_[i - 1];
            if (parent.is_object()) {
                for (const auto& [name, member] : parent.items()) {
                    if (&member == stack_[i]) pointer += "/" + JsonText::EscapeToken(name);
                }
            } else {
                pointer += "/" + std::to_string(parent.size() - 1);
            }
        }
        if (!stack_.empty()) {
            const json& top = *stack_.back();
            pointer += "/" + (top.is_object() ? JsonText::EscapeToken(key_) : std::to_string(top.size()));
        }
        return pointer;
    }

    bool Refuse(const std::string& problem) {
        fault_ = {Here(), problem};
        return false;
    }

    json* Add(json value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        json& top = *stack_.back();
        if (top.is_object()) {
            // The key is spent: the next member brings its own. A repeated key keeps the last value.
            auto& members = *top.template get_ptr<typename json::object_t*>();
            if constexpr (requires { members.try_emplace(std::move(key_)); }) {
                json& slot = members.try_emplace(std::move(key_)).first->second;
                slot = std::move(value);
                return &slot;
            } else {
                json& slot = top[key_];
                slot = std::move(value);
                return &slot;
            }
        }
        top.push_back(std::move(value));
        return &top.back();
    }

    bool Open(json container) {
        if (stack_.size() >= JsonText::kMaxDepth) {
            return Refuse("nested more than " + std::to_string(JsonText::kMaxDepth) + " levels deep");
        }
        stack_.push_back(Add(std::move(container)));
        return true;
    }

    bool Close() {
        stack_.pop_back();
        return true;
    }

    JsonFault& fault_;
    std::string_view text_;
    json root_;
    std::vector<json*> stack_;        // the open containers, outermost first
    std::string key_;
};

}  // namespace

template <class Json>
std::optional<Json> JsonText::Parse(std::string_view text, JsonFault& fault) {
    // Most text is plain and sound: read fast, and leave the rest (and every fault) to the library.
    if constexpr (std::is_same_v<Json, nlohmann::json>) {
        if (auto document = JsonStrictReader::Read(text, kMaxDepth)) return document;
    }
    Builder<Json> builder(fault, text);
    if (!Json::sax_parse(text.begin(), text.end(), &builder)) return std::nullopt;
    return std::move(builder.Root());
}

template <class Json>
std::optional<Json> JsonText::ReadFile(const std::filesystem::path& file, JsonFault& fault, std::size_t limit) {
    std::string problem;
    const std::optional<std::string> text = ReadTextFile(file, problem, limit);
    if (!text) {
        fault = {"", "cannot be read (" + problem + ")"};
        return std::nullopt;
    }
    return Parse<Json>(*text, fault);
}

template std::optional<nlohmann::json> JsonText::Parse<nlohmann::json>(std::string_view, JsonFault&);
template std::optional<nlohmann::ordered_json> JsonText::Parse<nlohmann::ordered_json>(std::string_view,
                                                                                        JsonFault&);
template std::optional<nlohmann::json> JsonText::ReadFile<nlohmann::json>(const std::filesystem::path&,
                                                                          JsonFault&, std::size_t);
template std::optional<nlohmann::ordered_json> JsonText::ReadFile<nlohmann::ordered_json>(
    const std::filesystem::path&, JsonFault&, std::size_t);

std::string JsonText::Describe(const std::string& file, const JsonFault& fault) {
    return ShowControls(file + (fault.pointer.empty() ? "" : ": " + fault.pointer) + ": " + fault.problem);
}

std::string JsonText::EscapeToken(std::string_view token) {
    std::string escaped;
    for (char c : ShowControls(token)) {
        if (c == '~') {
            escaped += "~0";
        } else if (c == '/') {
            escaped += "~1";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

}  // namespace zorvic::platform
