/*
 * Builds Element trees from XML layouts and keeps each result by path. FindLayout parses a file,
 * fills its parameters from an empty caller and expands it from the root down; an include or
 * window tag is replaced by the tree of another file, with the caller's attributes and children
 * worked in. Styles are applied to a tag after its replacement and before its children are
 * visited. DefineLayout has to come before the first lookup of its path, since a kept result is
 * not built again.
 */
#include "engine/layout/layout_files.h"

#include <algorithm>
#include <map>

#include "engine/log.h"
#include "engine/services/services.h"
#include "engine/ui/theme.h"

namespace ostrevan {
namespace {

// Stops a file that includes itself: depths 0 to 11 are read, and at depth 12 an empty stack takes
// the tag's place.
constexpr int kDeepestInclude = 12;
constexpr std::string_view kDefaultSlot = "content";

std::map<std::string, std::string, std::less<>>& DefinedLayouts() {
    static std::map<std::string, std::string, std::less<>> layouts;
    return layouts;
}

std::vector<std::string> paths_read;

// The path is noted before the lookup, so a failed one is listed too, and a file included twice is
// listed twice.
std::optional<Element> Read(std::string_view path) {
    paths_read.emplace_back(path);
    const std::string file = fmt::format("{}.xml", path);
    const auto defined = DefinedLayouts().find(path);
    const std::optional<std::string> xml =
        defined != DefinedLayouts().end() ? defined->second : Services().assets.Read(file);
    return xml ? Element::Parse(*xml, file) : std::nullopt;
}

// A value "$name" or "$name|default" takes the attribute of that name from the tag that includes the file. With
// neither the attribute is dropped, and with it the whole tag when the attribute is `if`. False for a dropped tag.
bool FillParameters(Element& element, const Element& caller) {
    bool wanted = true;
    std::erase_if(element.attributes, [&](Element::Attribute& attribute) {
        if (attribute.value.size() < 2 || attribute.value[0] != '$' || !std::islower(attribute.value[1])) return false;
        // For "$title|Hello" the bar is at 6: substr(1, 5) gives "title", and if the caller lacks
        // it, erasing 7 characters leaves "Hello".
        const size_t bar = attribute.value.find('|');
        const Element::Attribute* given = caller.Find(attribute.value.substr(1, bar - 1));
        if (attribute.name == "if") {
            wanted = given != nullptr;
            return true;
        }
        if (given) {
            attribute.value = given->value;
            attribute.where = given->where;
        } else if (bar != std::string::npos) {
            attribute.value.erase(0, bar + 1);
        }
        return !given && bar == std::string::npos;
    });
    std::erase_if(element.children, [&](Element& child) { return !FillParameters(child, caller); });
    return wanted;
}

std::string_view SlotOf(const Element& child, const Element& caller) {
    if (caller.tag == "window" && child.tag == "tween") return child.Text("slot", "motion");
    return child.Text("slot", kDefaultSlot);
}

// Moves the children of the including tag to the <slot> that each names.
void FillSlots(Element& element, Element& caller) {
    std::vector<Element> children;
    for (Element& child : element.children) {
        if (child.tag != "slot") {
            FillSlots(child, caller);
            children.push_back(std::move(child));
            continue;
        }
        const std::string_view name = child.Text("name", kDefaultSlot);
        const auto belongs = [&](const Element& given) { return SlotOf(given, caller) == name; };
        std::ranges::copy_if(caller.children, std::back_inserter(children), belongs);
        // Children that found a slot leave the caller, so a second slot of the same name gets
        // none, and Include can complain of those left over.
        std::erase_if(caller.children, belongs);
    }
    element.children = std::move(children);
}

std::string IncludedPath(const Element& caller) {
    if (caller.tag == "window") return fmt::format("Frames/{}", caller.Text("frame", "full"));
    return fmt::format("Prefab/{}", caller.Text("prefab"));
}

// The file that an <include> or a <window> names. Attributes that are not its parameters go to its root.
Element Include(Element caller, int depth) {
    const std::string path = IncludedPath(caller);
    std::optional<Element> root = depth < kDeepestInclude ? Read(path) : std::nullopt;
    if (!root) {
        caller.where.Complain(fmt::format("cannot include {}.xml", path));
        return {"stack", {}, {}, caller.where};
    }
    // Parameters go first: the caller's children had theirs filled with the file they stand in,
    // and must not be filled again from this tag.
    FillParameters(*root, caller);
    FillSlots(*root, caller);
    for (const Element& child : caller.children) child.where.Complain(fmt::format("{}.xml has no slot for this", path));
    for (const Element::Attribute& attribute : caller.attributes) {
        // `slot` goes over even when read, because FillSlots may have read it while placing this
        // very tag.
        if (!attribute.read || attribute.name == "slot") root->Set(attribute);
    }
    if (caller.tag == "window") root->where = caller.where;
    return *std::move(root);
}

// A template holds one tag, which gets its `component`.
void PrepareTemplate(Element& element) {
    if (element.children.size() != 1) element.where.Complain("a <template> holds exactly one tag");
    // Drops all tags after the first, or adds an empty stack if there are none, so that front()
    // below exists.
    element.children.resize(1, {"stack", {}, {}, element.where});
    if (const Element::Attribute* component = element.Find("component")) {
        element.children.front().Set({component->name, component->value, component->where});
    }
    if (!element.Has("id")) element.where.Complain("a <template> needs an id");
    element.ComplainOfUnread();
}

// A loop, since the root of an included file may itself be an include. Children start from the
// depth reached here, so siblings do not use up each other's.
void Expand(Element& element, int depth) {
    while (element.tag == "include" || element.tag == "window") element = Include(std::move(element), depth++);
    if (element.tag == "template") PrepareTemplate(element);
    Theme::Get().ApplyStyles(element);
    for (Element& child : element.children) Expand(child, depth);
}

}  // namespace

// Map nodes stay in place, so pointers handed out earlier survive later insertions. A failed read
// is kept as well and not tried again.
const Element* FindLayout(std::string_view path) {
    static std::map<std::string, std::optional<Element>, std::less<>> layouts;
    auto found = layouts.find(path);
    if (found == layouts.end()) {
        found = layouts.emplace(path, Read(path)).first;
        if (std::optional<Element>& root = found->second) {
            FillParameters(*root, {});
            Expand(*root, 0);
        }
    }
    return found->second ? &*found->second : nullptr;
}

const std::vector<std::string>& LayoutsRead() { return paths_read; }

void DefineLayout(const std::string& path, std::string xml) { DefinedLayouts()[path] = std::move(xml); }

}  // namespace ostrevan
