/*
 * Turns a tree of layout elements into objects with components. Builder goes through the tree
 * depth first, and at each tag it places the object, attaches its components and configures them
 * before it builds the children. Once a scope's subtree stands, its ids are known, and the widgets
 * of its components are bound and linked. After the outermost scope is finished, unread attributes
 * are reported, and then the components are created. Problems in a layout are logged and the build
 * goes on.
 */
#include "engine/layout.h"

#include <map>
#include <utility>
#include <vector>

#include "engine/layout/layout_files.h"
#include "engine/log.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/input.h"
#include "engine/ui/slider.h"
#include "engine/ui/sprite_clip.h"
#include "engine/ui/widgets.h"

namespace ostrevan {
namespace {

using Flow = Box::Flow;

// With the constructor's arguments fixed at compile time, each maker is a plain function that fits
// the table.
template <class T, auto... kArguments>
Component* Make() {
    return new T(kArguments...);
}

// Gives a tag a place in the table, so that it counts as known, while its object gets no widget.
Component* MakeNothing() { return nullptr; }

const std::map<std::string_view, Component* (*)()> kTags{
    {"scene", MakeNothing},
    {"object", MakeNothing},
    {"stack", Make<Widget>},
    {"spacer", Make<Widget>},
    {"divider", Make<Widget>},
    {"row", Make<Widget, Flow::kRow>},
    {"column", Make<Widget, Flow::kColumn>},
    {"panel", Make<Widget, Flow::kColumn>},
    {"grid", Make<Widget, Flow::kGrid>},
    {"scroll", Make<ScrollView>},
    {"label", Make<Label>},
    {"sprite", Make<Sprite>},
    {"clip", Make<SpriteClip>},
    {"button", Make<Button>},
    {"checkbox", Make<Toggle, false>},
    {"radio", Make<Toggle, true>},
    {"tab", Make<Toggle, true>},
    {"tabs", Make<Tabs, Flow::kRow>},
    {"radios", Make<Tabs, Flow::kColumn>},
    {"bar", Make<ProgressBar>},
    {"slider", Make<Slider>},
    {"input", Make<Input>},
    {"dropdown", Make<DropDown>},
    {"tween", Make<Tween>},
};

// Only points at the element, so the element tree has to stay in place during the build.
struct Node {
    const Element* element;
    Object* object;
};

// The root of a layout, or a tag with a `component`, and the ids inside it. Its own ids hide those of inner scopes.
struct Scope {
    Object* Find(std::string_view id) const {
        if (const auto found = own.find(id); found != own.end()) return found->second.object;
        const auto found = inner.find(id);
        return found != inner.end() ? found->second.object : nullptr;
    }

    // Included files may repeat an id: the first stands, unless the scope's own file declares it.
    void Declare(const Node& node) {
        const Element::Attribute* id = node.element->Find("id");
        if (!id) return;
        // When the id is taken, emplace leaves the earlier node in place and returns it. When it
        // is new, the holder is this very node, so file and line are equal below and nothing is
        // reported.
        Node& holder = own.emplace(id->value, node).first->second;
        const SourceLine& first = holder.element->Find("id")->where;
        if (first.file != id->where.file) {
            // If an included file declares "title" first and the scope's own file declares it
            // later, the later node takes over. In the opposite order the first one stays.
            if (id->where.file == file) holder = node;
        } else if (first.line != id->where.line) {
            node.element->Complain("id", fmt::format("is already used on line {}", first.line));
        }
    }

    // Templates become children of this object, wherever in the scope they are written.
    Object& object;
    std::string_view file;
    std::map<std::string_view, Node> own;
    std::map<std::string_view, Node> inner;
    std::vector<std::pair<const Element*, Component*>> parts;  // children first
};

void PlaceObject(const Element& element, Object& object) {
    object.position = {element.Number("x"), element.Number("y"), element.Number("z")};
    // A single number scales both axes, because Pair repeats it: "2" gives (2, 2).
    const Vec2 scale = element.Pair("scale", {1, 1});
    object.scale = {scale.x, scale.y, 1};
    object.rotation = element.Number("rotation");
    object.alpha = element.Number("alpha", 1);
    object.tag = element.Text("tag");
    object.Show(!element.Flag("hidden"));
}

// The tag's widget, unless one of its components is a widget itself, and those components.
std::vector<Component*> MakeComponents(const Element& element) {
    std::vector<Component*> components;
    bool has_widget = false;
    for (const std::string_view name : SplitWords(element.Text("component"))) {
        Component* component = MakeComponent(name);
        // An unknown name is reported and left out, and the tag's other components are still made.
        if (!component) element.Complain("component", "is unknown: does its source file say COMPONENT(...)?");
        if (component) components.push_back(component);
        // The cast of a null component is null, so an unknown name does not keep the tag from
        // getting its own widget.
        has_widget = has_widget || dynamic_cast<Widget*>(component);
    }
    const auto maker = kTags.find(element.tag);
    if (maker == kTags.end()) {
        element.where.Complain(fmt::format("<{}> is not a tag", element.tag));
    } else if (Component* widget = has_widget ? nullptr : maker->second()) {
        // The widget goes in front so that it is attached and configured before the components
        // named in the tag.
        components.insert(components.begin(), widget);
    }
    return components;
}

// Every slot is written, with null where no fitting element was found. Such a handle tests as
// false, and following it stops the program, so the complaint here is the early notice.
void Bind(Component& component, const Element& element, const Scope& scope) {
    for (const Component::Binding& binding : component.bindings()) {
        Object* object = scope.Find(binding.id);
        *binding.slot = object ? binding.find(*object) : nullptr;
        if (*binding.slot) continue;
        element.where.Complain(fmt::format("{} has a WIDGET \"{}\", but {}", ClassName(typeid(component)), binding.id,
                                           object ? "the tag of that id is of another kind" : "no tag has that id"));
    }
}

class Builder {
public:
    Object& Run(const Element& root, std::string name, Object* parent) {
        Object& object = Object::Create(std::move(name), parent);
        BuildScope({&root, &object}, nullptr);
        // Attributes are read in Configure and in Link, so the check for unread ones has to wait
        // until both have run everywhere.
        for (const Element* element : elements_) element->ComplainOfUnread();
        // Creation comes last, so that OnCreated finds the widgets bound in the whole layout, not
        // only in its own scope.
        for (Component* component : components_) component->Create();
        return object;
    }

private:
    // Binding waits for the whole subtree, so a component can have a WIDGET whose tag stands
    // further down in the layout.
    void BuildScope(const Node& node, Scope* outer) {
        Scope scope{*node.object, node.element->where.file};
        scope.Declare(node);
        Build(node, scope);
        // Refers to the local scope, so a Link may use it only until it returns and must not keep
        // it.
        const Configurable::FindById find = [&scope](std::string_view id) { return scope.Find(id); };
        for (const auto& [element, component] : scope.parts) {
            Bind(*component, *element, scope);
            if (auto* configurable = dynamic_cast<Configurable*>(component)) configurable->Link(*element, find);
        }
        // The root scope has nobody to pass its ids to.
        if (!outer) return;
        // merge moves only the ids that the outer list still lacks. Of two inner scopes that both
        // declare "icon", the first one built is therefore found from outside, and a scope's own
        // ids go before those nested deeper.
        outer->inner.merge(scope.own);
        outer->inner.merge(scope.inner);
    }

    void Build(const Node& node, Scope& scope) {
        const Element& element = *node.element;
        // Elements are noted on the way down and components on the way up, so complaints follow
        // the order of the layout while creation runs children first.
        elements_.push_back(&element);
        PlaceObject(element, *node.object);
        const std::vector<Component*> components = MakeComponents(element);
        // All are attached before any is configured, so Configure can already find its neighbours,
        // and handlers can find operations on this object.
        for (Component* component : components) node.object->Attach(component);
        // A component that takes the place of a row's or a column's widget still flows as its tag says.
        if (element.tag == "row") node.object->Get<Widget>()->EditBox().flow = Flow::kRow;
        if (element.tag == "column") node.object->Get<Widget>()->EditBox().flow = Flow::kColumn;
        for (Component* component : components) {
            if (auto* configurable = dynamic_cast<Configurable*>(component)) configurable->Configure(element);
        }
        for (const Element& child : element.children) BuildChild(child, *node.object, scope);
        // Coming after the recursion, this puts a parent's components behind those of its
        // children.
        for (Component* component : components) {
            scope.parts.emplace_back(&element, component);
            components_.push_back(component);
        }
    }

    void BuildChild(const Element& element, Object& parent, Scope& scope) {
        // A template is kept out of the list that it is written in, so that clearing the list spares it.
        const bool is_template = element.tag == "template";
        const Node node{&element,
                        &Object::Create(std::string(element.Text("id")), is_template ? &scope.object : &parent)};
        // A tag with a component is declared here and again by BuildScope, so its id can be found
        // both from around it and from inside it.
        scope.Declare(node);
        if (is_template) {
            node.object->Hide();
            // The contents are not built here: the first child element is handed over as it is.
            // Ids and unread attributes inside it therefore play no part in this build.
            node.object->Add<Template>(element.children.front());
        } else if (element.Has("component")) {
            // The new scope keeps its parts to itself, so its widgets are looked up among its own
            // ids and those nested in it, never among those around it.
            BuildScope(node, &scope);
        } else {
            Build(node, scope);
        }
    }

    std::vector<const Element*> elements_;
    std::vector<Component*> components_;  // children first
};

}  // namespace

// Each call has a Builder of its own, so a layout that is loaded during another one's OnCreated
// does not disturb the lists being worked through.
Object& BuildLayout(const Element& root, std::string name, Object* parent) {
    return Builder().Run(root, std::move(name), parent);
}

Object* LoadLayout(std::string_view path, std::string name, Object* parent) {
    const Element* root = FindLayout(path);
    // Nothing has been created at this point, so a failed load leaves no object behind.
    if (!root) LogError("cannot load the layout {}.xml", path);
    return root ? &BuildLayout(*root, std::move(name), parent) : nullptr;
}

}  // namespace ostrevan
