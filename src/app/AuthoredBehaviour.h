// AuthoredBehaviour: one behaviour of a scene file's object as the authoring
// commands see it: the object's own field set first, then those of its
// template chain, looked up field by field the way the scene loader lays
// them; changes go into the object's own field set (made when it has none).
// Problems are thrown as AuthoringProblem, naming the object.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace zorvic::app {

using AuthoringJson = nlohmann::ordered_json;

struct AuthoringProblem {
    std::string text;
};

// A float as the shortest decimal that reads back to it (0.16666667, not
// 0.1666666716337204), so rewritten files stay readable.
AuthoringJson FloatJson(float value);

// A template of the data folder, parsed; throws when missing or not an object.
AuthoringJson LoadTemplate(const std::filesystem::path& dataDir, const std::string& name,
                           const std::string& wanting);

// The templates an object made of `first` is laid over, `first` first, read
// as the scene loader reads them: a chain that comes back to a template it
// holds is refused as a cycle, one longer than the loader takes as too long,
// both naming the chain.
std::vector<AuthoringJson> LoadTemplateChain(const std::filesystem::path& dataDir, const std::string& first,
                                             const std::string& wanting);

class AuthoredBehaviour {
public:
    AuthoredBehaviour(AuthoringJson& entry, const std::filesystem::path& dataDir, std::string name,
                      std::string behaviourType);

    // Whether the object or its templates carry the behaviour at all.
    bool Present();
    const AuthoringJson* Lookup(const char* field);

    template <class T>
    T Number(const char* field, T fallback);
    bool Flag(const char* field, bool fallback);
    std::string Text(const char* field, const std::string& fallback);

    AuthoringJson& OwnFields();
    AuthoringJson& Entry() { return entry_; }
    const std::string& Name() const { return name_; }

    // The behaviour's entry in a description (an object or a template), or nullptr.
    static AuthoringJson* FindBehaviour(AuthoringJson& description, const std::string& type);

private:
    AuthoringJson& entry_;
    std::string name_;
    std::string type_;
    AuthoringJson* ownFields_ = nullptr;
    std::vector<AuthoringJson> templates_;
};

// Reads a number the way the scene loader does: a value the field cannot
// hold is refused. what names it in the message.
template <class T>
T DecodeNumber(const AuthoringJson& value, const std::string& what);

}  // namespace zorvic::app
