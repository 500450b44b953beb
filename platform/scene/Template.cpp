/*
 * Turns template XML into a flat list of nodes linked by index, and builds scene objects from that
 * list. Templates::Load reads a resource, runs a TemplateCompiler over it and keeps the result in
 * a process-wide cache; an included template comes through the same Load and is copied into the
 * including list. The compiler first reads all nodes and then resolves references and event
 * handlers, since these may point at objects further down. Template::Instantiate likewise works in
 * two passes, creating the objects and then filling and wiring their components, and hands the
 * finished tree to the scene last.
 */
#include "platform/scene/Template.h"

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <utility>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Resources.h"

namespace Platform {
namespace {

std::map<std::string, std::shared_ptr<const Template>, std::less<>>& Cache() {
    // std::less<> lets Load search with a string_view without building a string. The
    // function-local static is created on first use, so it does not depend on the initialization
    // order of other globals.
    static std::map<std::string, std::shared_ptr<const Template>, std::less<>> cache;
    return cache;
}

// Templates being loaded right now, outermost first (to report an include cycle).
std::vector<std::string>& LoadStack() {
    static std::vector<std::string> stack;
    return stack;
}

// The result is a view into the caller's text, which must outlive it.
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\n' || t.front() == '\r')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r')) t.remove_suffix(1);
    return t;
}

bool IsBlank(std::string_view t) { return Trim(t).empty(); }

constexpr const char* OBJECT = "Object";

std::string SourceName(const std::string& file) {
    std::string root = Resources::Root();
    // The added slash keeps a root from matching a longer folder name: with root "data",
    // "data/ui/a.xml" becomes "ui/a.xml" but "database/a.xml" stays whole. An empty root matches
    // at once and strips nothing.
    if (!root.empty() && root.back() != '/') root += '/';
    if (file.rfind(root, 0) == 0) return file.substr(root.size());
    return file;
}

} // namespace

// Reads one template's XML into the flat node list; the rules are in Template.h.
class TemplateCompiler {
public:
    // One compiler serves one Compile call, because the pending lists and line table are not reset
    // between runs.
    TemplateCompiler(std::string_view xml, std::string sourceName) : text(xml), source(std::move(sourceName)) {}

    std::shared_ptr<Template> Compile() {
        out = std::make_shared<Template>();
        out->source = source;
        pugi::xml_document doc;
        // load_buffer parses a copy of its own, so `text` stays unchanged for LineAt. Naming UTF-8
        // outright avoids a conversion, which keeps the parser's offsets usable as byte positions
        // in `text`.
        pugi::xml_parse_result result = doc.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
        if (!result) Fail(LineAt(result.offset), std::string("not well-formed XML: ") + result.description());
        pugi::xml_node rootElement;
        for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_pcdata && !IsBlank(n.value())) Fail(Line(n), "text outside the root object");
            if (n.type() != pugi::node_element) continue;
            if (rootElement) Fail(Line(n), "a template holds one root <Object>; found another element <" + std::string(n.name()) + ">");
            rootElement = n;
        }
        if (!rootElement) Fail(1, "no root <Object>");
        if (std::string_view(rootElement.name()) != OBJECT)
            Fail(Line(rootElement), "the root element is <" + std::string(rootElement.name()) + ">, not <Object>");
        // Reading must finish before the three resolve steps, which look up paths and parents in
        // the complete list. Inherited bindings come last and retry what an included template left
        // open.
        ReadObject(rootElement, -1, 1);
        ResolveReferences();
        ResolveEvents();
        ResolveInheritedBindings();
        // Pre-order: a node's parent comes before it.
        std::vector<int> depths(out->nodes.size(), 1);
        // Because of that order one forward pass is enough: the root has depth 1, its child 2, a
        // grandchild 3. The largest value is what ReadObject adds when another template includes
        // this one.
        for (size_t i = 0; i < out->nodes.size(); ++i) {
            const int p = out->nodes[i].parent;
            if (p >= 0) depths[i] = depths[static_cast<size_t>(p)] + 1;
            out->depth = std::max(out->depth, depths[i]);
        }
        return out;
    }

private:
    // A reference or event attribute whose text waits for the whole tree. The node and component
    // are kept as indexes because `nodes` may reallocate as it grows, and because the component
    // entry is not stored yet when this is recorded.
    struct PendingRef {
        int node;
        size_t component;
        const FieldEntry* field;
        std::string value;
        int line;
    };

    // Being noreturn, it lets callers use a pointer right after the check that calls it.
    [[noreturn]] void Fail(int line, const std::string& message) const {
        throw TemplateError(source + ":" + std::to_string(line) + ": " + message);
    }

    int LineAt(ptrdiff_t offset) {
        if (offset < 0) return 0;
        if (lineStarts.empty()) {
            lineStarts.push_back(0);
            for (size_t i = 0; i < text.size(); ++i)
                if (text[i] == '\n') lineStarts.push_back(i + 1);
        }
        auto it = std::upper_bound(lineStarts.begin(), lineStarts.end(), static_cast<size_t>(offset));
        return static_cast<int>(it - lineStarts.begin());
    }
    int Line(const pugi::xml_node& n) { return LineAt(n.offset_debug()); }

    // The reference is valid until AddNode or Splice grows the list, so hold the index across
    // those calls.
    Template::Node& NodeAt(int i) { return out->nodes[static_cast<size_t>(i)]; }

    int AddNode(int parent, int line) {
        Template::Node n;
        n.parent = parent;
        n.line = line;
        // Each node carries its source, because after Splice one list can mix nodes of several
        // files and errors must name the right one.
        n.source = source;
        // The element name serves as the object's name until a name attribute replaces it.
        n.name = OBJECT;
        out->nodes.push_back(std::move(n));
        int idx = static_cast<int>(out->nodes.size()) - 1;
        if (parent >= 0) NodeAt(parent).children.push_back(idx);
        return idx;
    }

    // Copies a loaded template in as the subtree of `parent`; returns the index of its root.
    int Splice(const Template& inc, int parent) {
        // Included indexes start at 0, so all of them shift by the current list size. With base 5,
        // included node 2 with parent 0 lands at 7 with parent 5.
        const int base = static_cast<int>(out->nodes.size());
        for (const Template::Node& n : inc.Nodes()) {
            Template::Node copy = n;
            // The included root has parent -1 and is hung under the including object's parent
            // instead.
            copy.parent = n.parent < 0 ? parent : n.parent + base;
            for (int& c : copy.children) c += base;
            for (auto& entry : copy.components) {
                for (auto& [f, nodes] : entry.references)
                    for (int& r : nodes)
                        if (r >= 0) r += base;
                // A negative index means an empty reference or an open binding and must stay
                // negative. The component index needs no shift, since the node's component list is
                // copied whole.
                for (auto& b : entry.bindings)
                    if (b.targetNode >= 0) b.targetNode += base;
            }
            out->nodes.push_back(std::move(copy));
        }
        // With no parent, the including element is itself the root and the spliced root stays at
        // index 0.
        if (parent >= 0) NodeAt(parent).children.push_back(base);
        return base;
    }

    // `depth` counts this object: the root is 1.
    void ReadObject(const pugi::xml_node& el, int parent, int depth) {
        const int line = Line(el);
        if (depth > Template::MAX_DEPTH)
            Fail(line, "objects nested deeper than " + std::to_string(Template::MAX_DEPTH) + " levels");
        int idx;
        // The include is expanded before other attributes, children and components are read, so
        // what the element adds lands on the included root.
        if (pugi::xml_attribute inc = el.attribute("template")) {
            std::string path(Trim(inc.value()));
            if (path.empty()) Fail(line, "empty template path");
            std::shared_ptr<const Template> included;
            try {
                // Load may run another compiler for the included file; its load stack is what
                // stops a template that includes itself.
                included = Templates::Load(path);
            } catch (const TemplateError& e) {
                // Each including level adds one line, so the message shows the whole chain from
                // the failing file outwards.
                throw TemplateError(std::string(e.what()) + "\n  included from " + source + ":" + std::to_string(line));
            }
            // The included root takes this object's own level, hence the minus one: an object at
            // depth 3 including a template of depth 4 reaches level 6.
            if (depth - 1 + included->Depth() > Template::MAX_DEPTH)
                Fail(line, "objects nested deeper than " + std::to_string(Template::MAX_DEPTH) + " levels (with the " +
                               std::to_string(included->Depth()) + " levels of " + path + ")");
            idx = Splice(*included, parent);
        } else {
            idx = AddNode(parent, line);
        }
        // Attributes overwrite the node in written order, so those given here override an included
        // root's values and the others keep them. A later anchorMin wins over an earlier anchor. A
        // scale with one comma, such as "2,3", gets z = 1.
        for (pugi::xml_attribute a = el.first_attribute(); a; a = a.next_attribute()) {
            std::string_view name = a.name();
            std::string_view value = a.value();
            Template::Node& n = NodeAt(idx);
            try {
                if (name == "template") continue;
                if (name == "name")
                    n.name = std::string(value);
                else if (name == "active")
                    n.active = FieldText::ParseBool(value);
                else if (name == "anchorMin")
                    n.anchorMin = FieldText::ParseVec2(value);
                else if (name == "anchorMax")
                    n.anchorMax = FieldText::ParseVec2(value);
                else if (name == "anchor")
                    n.anchorMin = n.anchorMax = FieldText::ParseVec2(value);
                else if (name == "pivot")
                    n.pivot = FieldText::ParseVec2(value);
                else if (name == "position")
                    n.position = FieldText::ParseVec2(value);
                else if (name == "size")
                    n.size = FieldText::ParseVec2(value);
                else if (name == "scale")
                    n.scale = std::count(value.begin(), value.end(), ',') == 1 ? Vec3{FieldText::ParseVec2(value).x, FieldText::ParseVec2(value).y, 1}
                                                                            : FieldText::ParseVec3(value);
                else
                    Fail(line, "unknown attribute '" + std::string(name) +
                                   "' on <Object> (known: name, active, template, anchorMin, anchorMax, anchor, pivot, position, size, scale)");
            } catch (const FieldValueError& e) {
                Fail(line, "attribute '" + std::string(name) + "' of <Object>: " + e.what());
            }
        }
        for (pugi::xml_node child = el.first_child(); child; child = child.next_sibling()) {
            if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
                if (!IsBlank(child.value())) Fail(Line(child), "unexpected text inside <Object>");
                continue;
            }
            if (child.type() != pugi::node_element) continue;
            // An element with a name other than Object is taken as a component type. Children are
            // read after their parent's node exists, which gives the list its parent-first order.
            if (std::string_view(child.name()) == OBJECT)
                ReadObject(child, idx, depth + 1);
            else
                ReadComponent(child, idx);
        }
    }

    void ReadComponent(const pugi::xml_node& el, int node) {
        const int line = Line(el);
        std::string typeName = el.name();
        const ComponentDesc* desc = ComponentRegistry::Instance().Find(typeName);
        if (!desc) Fail(line, "unknown component '" + typeName + "'");
        if (desc->IsAbstract()) Fail(line, "component '" + typeName + "' is abstract and cannot be placed");
        Template::ComponentEntry entry;
        entry.desc = desc;
        entry.line = line;
        // The entry is stored at the end of this method, and this is the index it will get. On an
        // included root that already has two components, it is 2.
        const size_t index = NodeAt(node).components.size();
        for (pugi::xml_attribute a = el.first_attribute(); a; a = a.next_attribute()) {
            std::string fieldName = a.name();
            const FieldEntry* f = desc->FindField(fieldName);
            if (!f) Fail(line, "unknown field '" + fieldName + "' of component '" + typeName + "'");
            switch (f->kind) {
            case FieldEntry::Kind::Value:
                try {
                    // Values are parsed once here, so bad text is reported with its line and
                    // Instantiate merely assigns the parsed result.
                    entry.values.emplace_back(f, f->parse(a.value()));
                } catch (const FieldValueError& e) {
                    Fail(line, "field '" + fieldName + "' of component '" + typeName + "': " + e.what());
                }
                break;
            case FieldEntry::Kind::Reference: refs.push_back({node, index, f, a.value(), line}); break;
            case FieldEntry::Kind::Event: events.push_back({node, index, f, a.value(), line}); break;
            }
        }
        for (pugi::xml_node child = el.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element || !IsBlank(child.value()))
                Fail(Line(child), "component <" + typeName + "> holds nothing inside; set its fields as attributes");
        NodeAt(node).components.push_back(std::move(entry));
    }

    // Node at a path of names from the template's root, or -1.
    int FindPath(std::string_view path) {
        // Paths start at this template's root, not at the object holding the attribute, so an
        // empty path or "." gives node 0.
        int at = 0;
        while (!path.empty()) {
            size_t slash = path.find('/');
            std::string_view part = path.substr(0, slash);
            path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
            if (part.empty() || part == ".") continue;
            int next = -1;
            // Among children of the same name the first is taken, and the search does not go back
            // to try the next one if the rest of the path fails.
            for (int c : NodeAt(at).children)
                if (NodeAt(c).name == part) {
                    next = c;
                    break;
                }
            if (next < 0) return -1;
            at = next;
        }
        return at;
    }

    // Index of the first component on the node that is of this type, or -1.
    int FindComponent(int node, const ComponentDesc& type) {
        auto& comps = NodeAt(node).components;
        // The prototype test also accepts a component derived from the type, so a handler of a
        // base type can be named for it.
        for (size_t i = 0; i < comps.size(); ++i)
            if (comps[i].desc == &type || type.IsInstance(comps[i].desc->Prototype())) return static_cast<int>(i);
        return -1;
    }

    std::string TypeLabel(const FieldEntry& f) const {
        if (const ComponentDesc* d = ComponentRegistry::Instance().Find(f.targetType)) return d->Name();
        return "component of the field's type";
    }

    void ResolveReferences() {
        for (auto& r : refs) {
            std::vector<std::string_view> items = r.field->list ? FieldText::SplitList(r.value) : std::vector<std::string_view>{Trim(r.value)};
            std::vector<int> nodes;
            for (std::string_view item : items) {
                if (item.empty()) {
                    // An empty list item keeps its position as -1, which Instantiate passes on as
                    // null.
                    nodes.push_back(-1);
                    continue;
                }
                int target = FindPath(item);
                if (target < 0) Fail(r.line, "field '" + r.field->name + "': no object at path '" + std::string(item) + "'");
                // The check runs on prototypes, so a wrong target is caught before any object is
                // created. One matching component is enough, and a field without `accepts` takes
                // any object.
                if (r.field->accepts) {
                    bool found = false;
                    for (auto& entry : NodeAt(target).components)
                        if (r.field->accepts(entry.desc->Prototype())) found = true;
                    if (!found)
                        Fail(r.line, "field '" + r.field->name + "': '" + std::string(item) + "' holds no " + TypeLabel(*r.field));
                }
                nodes.push_back(target);
            }
            // An empty single reference becomes an empty list rather than a list with one null.
            if (!r.field->list && nodes.size() == 1 && nodes[0] < 0) nodes.clear();
            NodeAt(r.node).components[r.component].references.emplace_back(r.field, std::move(nodes));
        }
    }

    // The object itself is tried first and then its parents, so the nearest match wins. On failure
    // the binding is left as it was.
    bool ResolveUp(int from, Template::Binding& b) {
        for (int n = from; n >= 0; n = NodeAt(n).parent) {
            int c = FindComponent(n, *b.targetType);
            if (c >= 0) {
                b.targetNode = n;
                b.targetComponent = c;
                return true;
            }
        }
        return false;
    }

    void ResolveEvents() {
        for (auto& e : events) {
            for (std::string_view item : FieldText::SplitList(e.value)) {
                Template::Binding b;
                b.event = e.field;
                b.line = e.line;
                b.text = std::string(item);
                std::string_view path, handlerRef = item, argument;
                bool hasArgument = false;
                // The argument is cut off first, so a colon inside it is not mistaken for the path
                // separator. "Body:Menu.Show(3)" yields argument "3", then path "Body", then type
                // "Menu" and method "Show".
                if (!item.empty() && item.back() == ')') {
                    size_t open = item.find('(');
                    if (open == std::string_view::npos)
                        Fail(e.line, "event '" + e.field->name + "': handler '" + b.text + "' has no '('");
                    // In "Menu.Show(3)" the size is 12 and the bracket is at 9, so 12 - 9 - 2 = 1
                    // character remains. "Menu.Show()" still counts as having an argument, an
                    // empty one.
                    argument = Trim(item.substr(open + 1, item.size() - open - 2));
                    handlerRef = item.substr(0, open);
                    hasArgument = true;
                }
                if (size_t colon = handlerRef.find(':'); colon != std::string_view::npos) {
                    path = Trim(handlerRef.substr(0, colon));
                    handlerRef = handlerRef.substr(colon + 1);
                }
                handlerRef = Trim(handlerRef);
                // Splitting at the last dot lets the type name contain dots: "A.B.Run" is method
                // "Run" of "A.B".
                size_t dot = handlerRef.rfind('.');
                if (dot == std::string_view::npos || dot == 0 || dot + 1 == handlerRef.size())
                    Fail(e.line, "event '" + e.field->name + "': handler '" + b.text + "' is not Type.Method");
                std::string typeName(handlerRef.substr(0, dot)), method(handlerRef.substr(dot + 1));
                b.targetType = ComponentRegistry::Instance().Find(typeName);
                if (!b.targetType) Fail(e.line, "event '" + e.field->name + "': unknown component '" + typeName + "' in handler '" + b.text + "'");
                b.handler = b.targetType->FindHandler(method);
                if (!b.handler) Fail(e.line, "event '" + e.field->name + "': unknown handler '" + method + "' of component '" + typeName + "'");
                if (hasArgument) {
                    if (!b.handler->withArgument)
                        Fail(e.line, "event '" + e.field->name + "': handler '" + method + "' takes no constant argument");
                    try {
                        b.owned = b.handler->withArgument(argument);
                    } catch (const FieldValueError& error) {
                        Fail(e.line, "event '" + e.field->name + "': argument of '" + b.text + "': " + error.what());
                    }
                    // The handler now points into what `owned` holds, so the two must travel
                    // together wherever the binding is copied.
                    b.handler = b.owned.get();
                }
                // Compatibility is tested after the constant argument is applied, since that
                // handler is the one the event will call.
                if (!e.field->compatible(*b.handler))
                    Fail(e.line, "event '" + e.field->name + "': handler '" + b.text + "' does not take the event's arguments");
                // A written path must lead to a matching component within this template; a handler
                // without a path may stay open.
                if (!path.empty()) {
                    int target = FindPath(path);
                    if (target < 0) Fail(e.line, "event '" + e.field->name + "': no object at path '" + std::string(path) + "'");
                    int c = FindComponent(target, *b.targetType);
                    if (c < 0) Fail(e.line, "event '" + e.field->name + "': '" + std::string(path) + "' holds no " + typeName);
                    b.targetNode = target;
                    b.targetComponent = c;
                } else {
                    ResolveUp(e.node, b); // else resolved by an enclosing template, or fails at instantiation
                }
                NodeAt(e.node).components[e.component].bindings.push_back(std::move(b));
            }
        }
    }

    // Handlers an included template could not place may find their component in this one.
    void ResolveInheritedBindings() {
        // The search starts again at the binding's own node, because the including element may
        // have added components to the included root, and then continues through the parents of
        // this template.
        for (size_t n = 0; n < out->nodes.size(); ++n)
            for (auto& entry : out->nodes[n].components)
                for (auto& b : entry.bindings)
                    if (b.targetNode < 0) ResolveUp(static_cast<int>(n), b);
    }

    std::string text;
    std::string source;
    // Byte offset at which each line starts, in ascending order; filled on the first LineAt call.
    std::vector<size_t> lineStarts;
    std::shared_ptr<Template> out;
    std::vector<PendingRef> refs;
    std::vector<PendingRef> events;
};

SceneObject& Template::Instantiate(SceneObject& parent) const {
    // Open bindings are rejected before the first object is created, so this error leaves the
    // scene untouched. The message uses the node's own source, which may be an included file.
    for (auto& n : nodes)
        for (auto& entry : n.components)
            for (auto& b : entry.bindings)
                if (b.targetNode < 0)
                    throw TemplateError(n.source + ":" + std::to_string(b.line) + ": event '" + b.event->name + "': no " + b.targetType->Name() +
                                        " on the object or above it for handler '" + b.text + "'");
    Scene& scene = parent.GetScene();
    // Runs parallel to `nodes`, so a node index is also the index of its object.
    std::vector<std::shared_ptr<SceneObject>> objects(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        const Node& n = nodes[i];
        auto o = std::make_shared<SceneObject>(scene, n.name);
        // The flag is written directly rather than through SetActive, as the object has no place
        // in the scene yet.
        o->activeSelf = n.active;
        RectTransform& r = o->rect;
        r.anchorMin = n.anchorMin;
        r.anchorMax = n.anchorMax;
        r.pivot = n.pivot;
        r.anchoredPosition = n.position;
        r.sizeDelta = n.size;
        r.localScale = n.scale;
        // The second pass pairs components with entries by position, so they must be added in
        // entry order.
        for (auto& entry : n.components) scene.AdoptComponent(*o, entry.desc->Create(), entry.desc);
        // Parents precede children in the list, so the parent's object already exists.
        if (n.parent >= 0) scene.AdoptChild(*objects[static_cast<size_t>(n.parent)], o);
        objects[i] = std::move(o);
    }
    std::vector<SceneObject*> targets;
    // A second pass is needed because references and bindings may point to objects later in the
    // list. On each component values go in first, then references, then event bindings.
    for (size_t i = 0; i < nodes.size(); ++i) {
        SceneObject& o = *objects[i];
        for (size_t k = 0; k < nodes[i].components.size(); ++k) {
            const ComponentEntry& entry = nodes[i].components[k];
            Component& c = *o.components[k];
            for (auto& [f, v] : entry.values) f->assign(c, v);
            for (auto& [f, refNodes] : entry.references) {
                targets.clear();
                for (int r : refNodes) targets.push_back(r < 0 ? nullptr : objects[static_cast<size_t>(r)].get());
                f->assignRefs(c, targets);
            }
            for (auto& b : entry.bindings) {
                auto& target = objects[static_cast<size_t>(b.targetNode)]->components[static_cast<size_t>(b.targetComponent)];
                b.event->bind(c, target, *b.handler);
                // The record takes `owned` along because the handler may point into it.
                c.bindings.push_back({b.event, target, b.handler, b.owned});
            }
        }
    }
    SceneObject& root = *objects[0];
    // Attaching comes last, so the parent receives the tree with its values, references and
    // bindings in place.
    scene.AttachTree(parent, objects[0]);
    return root;
}

std::shared_ptr<const Template> Templates::Load(std::string_view resourcePath) {
    auto& cache = Cache();
    if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
    std::string path(resourcePath);
    auto& stack = LoadStack();
    // A template enters the cache after it is compiled, so a circular include misses the cache and
    // is caught here. If a includes b and b includes a, the message lists "a -> b -> a".
    if (std::find(stack.begin(), stack.end(), path) != stack.end()) {
        std::string chain;
        for (auto& s : stack) chain += s + " -> ";
        throw TemplateError(path + ": the template includes itself (" + chain + path + ")");
    }
    std::string file, xml;
    // Each failure becomes a TemplateError, the type ReadObject catches to add the including line.
    // The general handler must stay last, or it would take the cases above it.
    try {
        file = Resources::Resolve(path);
        xml = Resources::LoadText(path);
    } catch (const ResourceNotFoundError&) {
        throw TemplateError(path + ": no template at this resource path");
    } catch (const std::invalid_argument& e) {
        throw TemplateError(path + ": " + e.what());
    } catch (const std::exception& e) {
        throw TemplateError(path + ": cannot be read: " + e.what());
    }
    stack.push_back(path);
    // The destructor removes the path on a throw as well; a leftover entry would make the next
    // Load of it look like a cycle.
    struct Pop {
        std::vector<std::string>& s;
        ~Pop() { s.pop_back(); }
    } pop{stack};
    std::shared_ptr<const Template> t = TemplateCompiler(xml, SourceName(file)).Compile();
    // A failed compile throws before this point, so nothing is cached and the next Load tries
    // again.
    cache.emplace(path, t);
    return t;
}

// The result is not cached and the source name serves messages, but templates included by the XML
// still go through Load and its cache.
std::shared_ptr<const Template> Templates::Compile(std::string_view xml, std::string_view sourceName) {
    return TemplateCompiler(xml, std::string(sourceName)).Compile();
}

// Replaces an existing entry, and later Loads of this exact path return it without reading a
// resource. Templates that included the earlier one keep their copied nodes.
void Templates::Provide(std::string_view resourcePath, std::shared_ptr<const Template> t) {
    Cache()[std::string(resourcePath)] = std::move(t);
}

// Templates still held through a shared pointer stay alive; the next Load of a path reads it
// afresh.
void Templates::ClearCache() { Cache().clear(); }

} // namespace Platform
