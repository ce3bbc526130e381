#include "engine/widgets/reader/LayoutFiles.h"

#include "engine/io/Files.h"
#include "engine/widgets/reader/LayoutFault.h"
#include "engine/widgets/reader/NodeKinds.h"

namespace Tavin {
namespace {

constexpr int kDeepestNesting = 64;

std::string locate(const std::string& file, const std::string& neighbour) {
    const std::string beside = neighbour.substr(0, neighbour.rfind('/') + 1) + file;
    std::string path = Files::resolve(Files::exists(beside) ? beside : file);
    if (path.empty()) throw LayoutFault{"there is no template or file \"" + file + '"'};
    return path;
}

void forgetKind(Json::Value& node) {
    for (const std::string& key : node.getMemberNames()) {
        if (findNodeKind(key)) node.removeMember(key);
    }
}

}  // namespace

Json::Value LayoutFiles::rootOf(const std::string& file) {
    const std::string path = Files::resolve(file);
    if (path.empty()) throw LayoutFault{"the file is missing"};
    return filledIn(contentOf(path), path, 0);
}

const Json::Value& LayoutFiles::contentOf(const std::string& path) {
    if (const auto known = contents_.find(path); known != contents_.end()) return known->second;
    auto content = parseJson(Files::read(path).value_or(""));
    if (!content) throw LayoutFault{path + " is not JSON"};
    return contents_[path] = std::move(*content);
}

Json::Value LayoutFiles::filledIn(JsonView node, const std::string& path, int depth) {
    if (depth > kDeepestNesting) throw LayoutFault{"a template contains itself"};
    if (!node.isObject()) throw LayoutFault{"a node is not an object"};

    Json::Value filled{Json::objectValue};
    if (node.has("like")) filled = templateNamed(node["like"].text(), path, depth + 1);
    for (const auto& [key, value] : node.members()) {
        if (key == "children") {
            if (!value.isArray()) throw LayoutFault{"\"children\" is not an array"};
            for (const JsonView child : value) filled[key].append(filledIn(child, path, depth + 1));
        } else if (key == "with") {
            if (!value.isObject()) throw LayoutFault{"\"with\" is not an object"};
            for (const auto& [name, text] : value.members()) filled[key][name] = text.json();
        } else if (key != "like" && key != "templates") {
            if (findNodeKind(key) && node.has("like")) forgetKind(filled);
            filled[key] = value.json();
        }
    }
    return filled;
}

Json::Value LayoutFiles::templateNamed(const std::string& reference, const std::string& path, int depth) {
    const JsonView own = JsonView{contentOf(path)}["templates"][reference];
    if (own.exists()) return filledIn(own, path, depth);

    const auto mark = reference.find('#');
    const std::string otherPath = locate(reference.substr(0, mark), path);
    const JsonView other = contentOf(otherPath);
    const JsonView node = mark == std::string::npos ? other : other["templates"][reference.substr(mark + 1)];
    if (!node.exists()) throw LayoutFault{"there is no template \"" + reference + '"'};
    return filledIn(node, otherPath, depth);
}

}  // namespace Tavin
