#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "Platform/Assets/FieldError.h"
#include "Platform/Assets/JsonFile.h"
#include "Platform/Scene/Template.h"
#include "Platform/Scene/TypeRegistry.h"

namespace Platform {
namespace {

std::string Below(const std::string& path, const std::string& key) { return path.empty() ? key : path + "." + key; }

/// How a message adds the files that something was taken from.
std::string FromClause(const std::vector<std::string>& files) {
    return files.empty() ? "" : fmt::format(" (from {})", fmt::join(files, ", "));
}

/// Reads template files with every "extends" in them resolved, and remembers which files each object took from.
class Expander {
public:
    Json ReadFile(const std::string& address) { return Read(address).document; }

    /// A refusal of a field of the template at `address`, with the files that gave the object at that path what is
    /// refused there, since it may have been written in one of them.
    std::string Attribute(const std::string& address, const FieldError& error) {
        const std::string file = address + ".json";
        if (!error.file.empty() && error.file != file) return error.what();
        // A field that no file writes, not even as a null, may have been meant to come with its component from a base.
        const bool leftOut =
            !error.missingField.empty() && !Read(address).writers.contains(Below(error.path, error.missingField));
        return FieldError::Join(file, error.path + Origin(address, error.path, leftOut), error.reason);
    }

    /// The files other than the template's own that wrote what stands at `path` (as messages write it), or, when none
    /// of them writes that path, at the nearest path above it that one does.
    std::vector<std::string> Sources(const std::string& address, std::string path) {
        const std::string own = address + ".json";
        const Writers& writers = Read(address).writers;
        for (;; path = Above(path)) {
            if (const auto found = writers.find(path); found != writers.end()) {
                std::vector<std::string> others;
                for (const std::string& file : found->second)
                    if (file != own) others.push_back(file);
                return Distinct(std::move(others));
            }
            if (path.empty()) return {};
        }
    }

    /// What a message about the object at `path` adds to name its files: those that wrote it, and, for a child written
    /// under a parent whose bases do not give it, those bases, which it may have been meant to come from. So too for a
    /// component that its object's bases do not give, when `leftOut` says that what is refused is not written at all.
    std::string Origin(const std::string& address, const std::string& path, bool leftOut = false) {
        std::vector<std::string> parts;
        if (const auto sources = Sources(address, path); !sources.empty())
            parts.push_back(fmt::format("from {}", fmt::join(sources, ", ")));
        const Expanded& read = Read(address);
        const auto& notGiven =
            leftOut && read.componentsNotGivenBy.contains(path) ? read.componentsNotGivenBy : read.notGivenBy;
        if (const auto found = notGiven.find(path); found != notGiven.end())
            parts.push_back(fmt::format("not given by {}", fmt::join(found->second, ", ")));
        return parts.empty() ? "" : fmt::format(" ({})", fmt::join(parts, "; "));
    }

    /// Every file that the template at `address` takes from.
    std::vector<std::string> AllSources(const std::string& address) {
        std::vector<std::string> sources;
        for (const auto& [object, bases] : Read(address).bases)
            sources.insert(sources.end(), bases.begin(), bases.end());
        return Distinct(std::move(sources));
    }

private:
    /// Object paths as messages write them, and the files that each object extends, nearest first.
    using Bases = std::map<std::string, std::vector<std::string>>;

    /// Paths as messages write them, and the files that wrote something at or below each, in the order in which they
    /// were merged: the deepest base first.
    using Writers = std::map<std::string, std::vector<std::string>>;

    struct Expanded {
        Json document;
        Bases bases;
        Writers writers;
        /// Children written without an "extends" of their own under a parent whose bases do not give them.
        Bases notGivenBy;
        /// Components written on an object whose bases do not give them.
        Bases componentsNotGivenBy;
    };

    /// "a.b[2].c" -> "a.b[2]" -> "a.b" -> "a" -> "".
    static std::string Above(const std::string& path) {
        const size_t cut = path.find_last_of(".[");
        return cut == std::string::npos ? "" : path.substr(0, cut);
    }

    /// Notes that `file` wrote `value` at `path`. Only an object is merged with what the bases wrote there: anything
    /// else, null too, takes its place.
    static void Wrote(const JsonNode& value, const std::string& path, const std::string& file, Writers& writers) {
        if (!value.Raw().is_object())
            for (auto below = writers.lower_bound(path); below != writers.end() && below->first.starts_with(path);)
                below = below->first == path || below->first[path.size()] == '.' || below->first[path.size()] == '['
                            ? writers.erase(below)
                            : std::next(below);
        for (std::string at = path;; at = Above(at)) {
            auto& files = writers[at];
            if (std::ranges::count(files, file) == 0) files.push_back(file);
            if (at.empty()) break;
        }
        if (value.Raw().is_object())
            for (const auto& [key, member] : value.Members()) Wrote(member, Below(path, key), file, writers);
        else if (value.IsList()) {
            const auto items = value.Items();
            for (size_t i = 0; i < items.size(); ++i)
                Wrote(items[i], path + "[" + std::to_string(i) + "]", file, writers);
        }
    }

    const Expanded& Read(const std::string& address) {
        if (std::ranges::count(chain, address) > 0) throw ContentError(address + ".json: it extends itself");
        if (const auto known = files.find(address); known != files.end()) return known->second;
        chain.push_back(address);
        Expanded expanded;
        expanded.document = Expand(JsonFile(address), Json::object(), "", expanded);
        chain.pop_back();
        return files[address] = std::move(expanded);
    }

    static std::vector<std::string> Distinct(std::vector<std::string> files) {
        std::vector<std::string> kept;
        for (std::string& file : files)
            if (std::ranges::count(kept, file) == 0) kept.push_back(std::move(file));
        return kept;
    }

    /// `object` merged over what it extends, itself merged over what it inherits from its parent's base. `givenBy` are
    /// the files that give what it inherits.
    Json Expand(const JsonNode& object, Json inherited, const std::string& path, Expanded& into,
                std::vector<std::string> givenBy = {}) {
        Bases& bases = into.bases;
        const auto members = object.Members();
        if (object.Has("extends")) {
            const std::string& base = object["extends"].AsText();
            try {
                const Expanded& read = Read(base);
                inherited.merge_patch(read.document);
                bases[path].push_back(base + ".json");
                for (const auto& [below, files] : read.bases) {
                    auto& more = bases[below.empty() ? path : Below(path, below)];
                    more.insert(more.end(), files.begin(), files.end());
                }
                for (const auto& [below, files] : read.notGivenBy)
                    into.notGivenBy[below.empty() ? path : Below(path, below)] = files;
                for (const auto& [below, files] : read.componentsNotGivenBy)
                    into.componentsNotGivenBy[Below(path, below)] = files;
                // What the base holds came through its file, also what it took from files of its own.
                for (const auto& [below, files] : read.writers) {
                    auto& more = into.writers[below.empty() ? path : Below(path, below)];
                    for (const std::string& file : files)
                        if (std::ranges::count(more, file) == 0) more.push_back(file);
                    if (std::ranges::count(more, base + ".json") == 0) more.push_back(base + ".json");
                }
            } catch (const ContentError& error) {
                object["extends"].Fail(error.what());
            }
        }
        // The files that give the object anything: those that it extends, and those that gave what it inherits.
        givenBy.insert(givenBy.begin(), bases[path].begin(), bases[path].end());
        givenBy = Distinct(std::move(givenBy));
        const std::string& file = object.File();
        for (const auto& [key, value] : members) {
            if (key == "components") {
                const Json given = inherited.value(key, Json::object());
                RequireInherited(value, given, bases[path]);
                if (!givenBy.empty())
                    for (const auto& [name, entry] : value.Members())
                        if (!entry.IsNull() && !given.contains(name))
                            into.componentsNotGivenBy[Below(Below(path, key), name)] = givenBy;
            }
            if (key == "children") {
                ExpandChildren(value, inherited["children"], path, into, givenBy);
            } else if (key != "extends") {
                inherited.merge_patch(Json::object({{key, value.Raw()}}));
                Wrote(value, Below(path, key), file, into.writers);
            }
        }
        // The object itself is written here, even when it only extends another file.
        Wrote(JsonNode(Json::object(), file), path, file, into.writers);
        return inherited;
    }

    /// A null takes away a child or a component that a base gave. One that takes away nothing is a mistake, and it
    /// would let what an extending file says of that child come back as a new one, in another place.
    /// `sources` are the files that the object takes from.
    static void RequireInherited(const JsonNode& entries, const Json& inherited,
                                 const std::vector<std::string>& sources) {
        for (const auto& [name, entry] : entries.Members())
            if (entry.IsNull() && !inherited.contains(name))
                entry.Fail("there is nothing of this name to take away" + FromClause(sources));
    }

    /// The children of the object at `owner`.
    void ExpandChildren(const JsonNode& children, Json& inherited, const std::string& owner, Expanded& into,
                        const std::vector<std::string>& givenBy) {
        if (!inherited.is_object()) inherited = Json::object();
        RequireInherited(children, inherited, into.bases[owner]);
        const std::string path = Below(owner, "children");
        for (const auto& [name, child] : children.Members()) {
            if (child.IsNull()) {
                inherited.erase(name);
                Wrote(child, Below(path, name), children.File(), into.writers);
            } else {
                if (!inherited.contains(name) && !givenBy.empty() && !child.Has("extends"))
                    into.notGivenBy[Below(path, name)] = givenBy;
                Json expanded = Expand(child, inherited.value(name, Json::object()), Below(path, name), into,
                                       inherited.contains(name) ? givenBy : std::vector<std::string>{});
                inherited[name] = std::move(expanded);
            }
        }
    }

    std::vector<std::string> chain;
    std::map<std::string, Expanded> files;
};

Vec3 ReadScale(const JsonNode& node) {
    if (node.IsNumber()) return Vec3{node.AsFloat()};
    const auto n = node.AsFloats(2, 3);
    return {n[0], n[1], n.size() > 2 ? n[2] : 1};
}

Quat ReadRotation(const JsonNode& node) {
    return node.IsNumber() ? RotationZ(node.AsFloat()) : FromEuler(Read<Vec3>(node));
}

int ReadLayer(const JsonNode& node) {
    if (const auto layer = TypeRegistry::Get().FindLayer(node.AsText())) return *layer;
    node.Fail("there is no such layer");
}

}  // namespace

/// Turns an expanded document into nodes: first all objects, so that components can then refer to any of them.
class Template::Reader {
public:
    /// `origin` gives what a message about the object at a path (as messages write it) adds to name its files.
    explicit Reader(std::function<std::string(const std::string& path)> origin) : origin(std::move(origin)) {}

    std::vector<Node> Read(const JsonNode& root, const std::string& defaultName) {
        ReadObject(root, root.Has("name") ? root["name"].AsText() : defaultName, 0, "");
        for (const auto& [index, at, components] : componentLists)
            for (const auto& [className, values] : components.Members())
                nodes[index].components.push_back(ReadComponent(className, values, index, Below(at, className)));
        return std::move(nodes);
    }

private:
    void ReadObject(const JsonNode& object, std::string name, size_t parent, const std::string& path) {
        const size_t index = nodes.size();
        nodes.push_back({.name = std::move(name), .parent = parent, .origin = origin(path)});
        for (const auto& [key, value] : object.Members()) {
            Node& node = nodes[index];
            if (key == "active") node.active = value.AsBool();
            else if (key == "layer") node.layer = ReadLayer(value);
            else if (key == "position") node.position = Platform::Read<Vec3>(value);
            else if (key == "rotation") node.rotation = ReadRotation(value);
            else if (key == "scale") node.scale = ReadScale(value);
            else if (key == "components") componentLists.push_back({index, Below(path, "components"), value});
            else if (key != "name" && key != "children") value.Fail("an object has no such key");
        }
        if (object.Has("children"))
            for (const auto& [childName, child] : object["children"].Members())
                ReadObject(child, childName, index, Below(Below(path, "children"), childName));
    }

    /// `path` is where the component stands, as messages write it.
    Attachment ReadComponent(const std::string& className, const JsonNode& values, size_t owner,
                             const std::string& path) const {
        const ComponentType* type = TypeRegistry::Get().FindComponent(className);
        if (!type) values.Fail("there is no such component");
        const Pin<Component> sample(type->create());
        Fields fields;
        sample->Declare(fields);
        const ObjectLookup lookup = [&](const JsonNode& path) {
            const size_t found = FindInScope(path, owner);
            return ObjectInScope{found, nodes[found].origin};
        };
        Setter fill = fields.Compile(sample.Get(), values, lookup, "enabled");
        return {type, !values.Has("enabled") || values["enabled"].AsBool(), std::move(fill), path};
    }

    size_t FindInScope(const JsonNode& path, size_t owner) const {
        // Where the path went furthest: the object it stopped at, and how many of its steps were taken.
        std::pair<size_t, size_t> furthest{owner, 0};
        for (size_t scope = owner;; scope = nodes[scope].parent) {
            size_t steps = 0, at = scope;
            if (const auto found = Follow(path.AsText(), scope, at, steps)) return *found;
            if (steps > furthest.second) furthest = {at, steps};
            if (scope == 0) break;
        }
        // The child that is missing may belong to a file that the object it was looked for in was taken from: the
        // one it went furthest in, or, where no step was taken, the object whose field it is.
        const Node& stop = nodes[furthest.first];
        const std::string within = stop.origin.empty() ? "" : " in \"" + stop.name + "\"" + stop.origin;
        path.Fail("there is no object \"" + path.AsText() + "\"" + within);
    }

    /// `at` and `steps` tell how far it went.
    std::optional<size_t> Follow(std::string_view path, size_t from, size_t& at, size_t& steps) const {
        const size_t slash = path.find('/');
        const auto next = Step(path.substr(0, slash), from);
        if (!next) return std::nullopt;
        at = *next;
        ++steps;
        return slash != std::string_view::npos ? Follow(path.substr(slash + 1), *next, at, steps) : next;
    }

    std::optional<size_t> Step(std::string_view name, size_t from) const {
        if (name == ".") return from;
        if (name == "..") return from == 0 ? std::nullopt : std::optional(nodes[from].parent);
        for (size_t i = from + 1; i < nodes.size(); ++i)
            if (nodes[i].parent == from && nodes[i].name == name) return i;
        return std::nullopt;
    }

    std::function<std::string(const std::string&)> origin;
    std::vector<Node> nodes;
    struct ComponentList {
        size_t owner;
        std::string path;
        JsonNode components;
    };
    std::vector<ComponentList> componentLists;
};

std::shared_ptr<Template> Template::Load(const std::string& address) {
    Expander expander;
    const Json document = expander.ReadFile(address);
    auto loaded = std::make_shared<Template>();
    try {
        const auto origin = [&](const std::string& path) { return expander.Origin(address, path); };
        loaded->nodes =
            Reader(origin).Read(JsonNode(document, address + ".json"), std::filesystem::path(address).stem());
        loaded->origin = FromClause(expander.AllSources(address));
        loaded->prototype = &loaded->Build(loaded->prototypeObjects);
    } catch (const FieldError& error) {
        throw ContentError(expander.Attribute(address, error));
    }
    return loaded;
}

}  // namespace Platform
