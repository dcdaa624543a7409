/*
 * Finds objects in the stage's tree and reads what they show. Path lookup, text gathering and the
 * stage description all rest on VisibleIn, which walks a subtree from parent to child and leaves
 * out hidden branches. The functions keep no state, so each call reflects the stage as it is at
 * that moment.
 */
#include "tests/support/sight.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "engine/stage.h"
#include "engine/text_direction.h"
#include "engine/ui/input.h"
#include "engine/ui/label.h"

namespace ostrevan::test {
namespace {

// In bytes, for each root; Describe cuts a longer line here and adds "...".
constexpr size_t kLongestDescription = 1500;

// Looks at this object alone; its ancestors are the business of IsVisible and CollectVisible.
bool ShowsItself(const Object& object) {
    return object.active() && object.alpha > 0 && object.scale.x != 0 && object.scale.y != 0;
}

// A row loaded from "Folder/Name" answers to "Name".
bool HasId(const Object& object, std::string_view id) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole name is compared.
    return std::string_view(object.name()).substr(object.name().rfind('/') + 1) == id;
}

// For "row[2]" the id is "row" and to_skip is 2, so the third visible match is returned. The root
// itself is not a candidate. An index that is not a number leaves to_skip at 0.
Object* FindStep(Object& root, std::string_view step) {
    const size_t bracket = std::min(step.find('['), step.size());
    const std::string_view id = step.substr(0, bracket);
    int to_skip = 0;
    if (id != step) std::from_chars(step.begin() + bracket + 1, step.end(), to_skip);
    for (Object* object : VisibleIn(root)) {
        // to_skip goes down only for objects whose id matches, because the tests before it
        // short-circuit.
        if (object != &root && HasId(*object, id) && to_skip-- == 0) return object;
    }
    // Only a step without an index falls back to hidden objects, since an index counts visible
    // ones.
    return id == step ? root.FindInside(id) : nullptr;
}

// A hidden object ends the descent, so its children are left out even if they are active
// themselves. Parents come before their children, and siblings keep their order.
void CollectVisible(Object& object, std::vector<Object*>& found) {
    if (!ShowsItself(object)) return;
    found.push_back(&object);
    for (Object* child : object.children()) CollectVisible(*child, found);
}

// A disabled button "go" reads <go off>, and a label "words" reads words="Words". Widgets that do
// not respond are listed only if they have text.
std::string Describe(Object& root) {
    std::string line;
    for (const Object* object : VisibleIn(root)) {
        const Widget* widget = object->Get<Widget>();
        if (widget && widget->Responds())
            line += fmt::format(" <{}{}>", object->name(), widget->enabled() ? "" : " off");
        if (const auto text = OwnText(*object); text && !text->empty()) {
            line += fmt::format(" {}=\"{}\"", object->name(), *text);
        }
    }
    return line.size() > kLongestDescription ? line.substr(0, kLongestDescription) + "..." : line;
}

}  // namespace

// Each step searches inside the object that the step before it found, with no way back: if the
// first match for "list" holds no "row", the result is null even if a later "list" has one.
Object* FindByPath(Object& root, std::string_view path) {
    if (path.empty()) return &root;
    const size_t slash = std::min(path.find('/'), path.size());
    Object* next = FindStep(root, path.substr(0, slash));
    return next && slash < path.size() ? FindByPath(*next, path.substr(slash + 1)) : next;
}

bool IsVisible(const Object& object) {
    return ShowsItself(object) && (!object.parent() || IsVisible(*object.parent()));
}

std::vector<Object*> VisibleIn(Object& root) {
    std::vector<Object*> found;
    // The ancestors of root are checked once here; CollectVisible looks only downwards.
    if (IsVisible(root)) CollectVisible(root, found);
    return found;
}

bool IsInside(const Object& object, const Object& ancestor) {
    return &object == &ancestor || (object.parent() && IsInside(*object.parent(), ancestor));
}

// No value means that the object carries no text at all, while an empty string is an empty label
// or input.
std::optional<std::string> OwnText(const Object& object) {
    if (const Label* label = object.Get<Label>()) return label->plain();
    if (const Input* input = object.Get<Input>()) return input->text();
    return std::nullopt;
}

std::vector<std::string> TextsIn(Object& root) {
    std::vector<std::string> texts;
    for (const Object* object : VisibleIn(root)) {
        if (auto text = OwnText(*object); text && !text->empty()) texts.push_back(std::move(*text));
    }
    return texts;
}

std::string AsRead(std::string_view text) {
    std::string read(text);
    // The no-break space takes two bytes in UTF-8, hence the length of 2.
    for (size_t at; (at = read.find("\u00A0")) != std::string::npos;) read.replace(at, 2, " ");
    return read;
}

std::string AsDrawn(std::string_view line) {
    std::string drawn;
    for (const DirectedRun& run : VisualRuns(line)) drawn += run.text;
    return drawn;
}

std::string PathOf(const Object& object) {
    if (!object.parent()) return object.name();
    // Unnamed objects add nothing, so the path shows no gap for them.
    return PathOf(*object.parent()) + (object.name().empty() ? "" : " > " + object.name());
}

std::string DescribeStage() {
    std::vector<Object*> roots = Stage::Current().roots();
    // Sorts a copy, so the stage keeps its own order. The smallest z comes first, and roots of
    // equal z stay in stage order.
    std::ranges::stable_sort(roots, {}, [](const Object* root) { return root->position.z; });
    std::string description = "On screen (<control> id=\"text\"):";
    for (Object* root : roots) {
        if (const std::string line = Describe(*root); !line.empty()) description += "\n  " + root->name() + ":" + line;
    }
    return description;
}

}  // namespace ostrevan::test
