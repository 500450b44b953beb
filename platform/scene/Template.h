#pragma once
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Geometry.h"

// Screens as data. A template is an XML file under data/ ("Prefabs/UI/Screens/NextGameScreen" is
// data/Prefabs/UI/Screens/NextGameScreen.xml) describing one object tree:
//
//   <Object name="HelloScreen" anchorMin="0,0" anchorMax="1,1" size="0,0">
//     <CanvasGroup alpha="1"/>                       any other element is a component, by type name
//     <HelloScreen Greeting="Body/Greeting"/>        attributes set fields of the type's field table
//     <Object name="Body" anchor="0.5,0" pivot="0.5,0" position="0,200" size="1000,600">
//       <Object name="Ok" active="false">
//         <Button onClick="HelloScreen.OnOkClick"/>  an event bound to a handler
//       </Object>
//       <Object template="Prefabs/Samples/Badge" name="Badge"/>   an included template
//     </Object>
//   </Object>
//
// Object attributes: name, active (default true), anchorMin, anchorMax, anchor (both at once),
// pivot, position (anchoredPosition), size (sizeDelta), scale ("x,y" or "x,y,z"); defaults are
// those of RectTransform. With template="path" the object is an instance of that template: the
// attributes given override its root's, and child elements add components and children to it.
// References are paths from the root of the template being loaded, so they may point into an
// included template. A handler is "Type.Method" on the nearest object, from the bound one up,
// that holds a component of that Type, or "path:Type.Method" on the object at that path; several
// are separated by ";". A handler of one value argument takes a constant written after it,
// "Type.Method(1)", parsed as a field value of the argument's type. A handler found in no enclosing template fails when the template is
// instantiated on its own.
//
// Anything unknown (element, component, attribute, field, handler, path), a value that does not
// parse or objects nested deeper than MAX_DEPTH is a TemplateError whose message begins with
// "<file>:<line>: ".

namespace Platform {

class ComponentDesc;
class FieldEntry;
class HandlerEntry;
class SceneObject;

class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A loaded template: immutable, shared by every instance.
class Template {
public:
    struct Binding {
        const FieldEntry* event = nullptr;
        int targetNode = -1;      // -1 until resolved
        int targetComponent = -1; // index among the target node's components
        const ComponentDesc* targetType = nullptr;
        const HandlerEntry* handler = nullptr;
        std::shared_ptr<const HandlerEntry> owned; // a handler bound with a constant argument
        int line = 0;
        std::string text;
    };
    struct ComponentEntry {
        const ComponentDesc* desc = nullptr;
        std::vector<std::pair<const FieldEntry*, std::any>> values;
        std::vector<std::pair<const FieldEntry*, std::vector<int>>> references; // node indices, -1 for none
        std::vector<Binding> bindings;
        int line = 0;
    };
    struct Node {
        std::string name;
        bool active = true;
        int parent = -1;
        std::vector<int> children;
        Vec2 anchorMin{0.5f, 0.5f};
        Vec2 anchorMax{0.5f, 0.5f};
        Vec2 pivot{0.5f, 0.5f};
        Vec2 position{0, 0};
        Vec2 size{100, 100};
        Vec3 scale{1, 1, 1};
        std::vector<ComponentEntry> components;
        int line = 0;
        std::string source; // the file this node was written in (included templates keep theirs)
    };

    // How deep objects of one template may nest, included templates counted: far beyond any
    // screen, far below what the scene's walks of the tree can take.
    static constexpr int MAX_DEPTH = 64;

    const std::string& Source() const { return source; }
    int Depth() const { return depth; } // levels of objects, the root's counted
    const std::vector<Node>& Nodes() const { return nodes; } // pre-order, the root first

    // A new instance as the last child of `parent`, woken as the rules of the scene say. A handler
    // that no enclosing template resolved is a TemplateError here.
    SceneObject& Instantiate(SceneObject& parent) const;

private:
    friend class TemplateCompiler;
    std::string source;
    std::vector<Node> nodes;
    int depth = 0;
};

class Templates {
public:
    // The template at this resource path, loaded once and cached.
    static std::shared_ptr<const Template> Load(std::string_view resourcePath);
    // A template from text (tests, tools); `sourceName` names it in errors. Not cached.
    static std::shared_ptr<const Template> Compile(std::string_view xml, std::string_view sourceName);
    // Puts a template (from Compile) in the cache under a resource path, as if loaded from there:
    // tests and tools stand in screens of their own. Cleared with the cache.
    static void Provide(std::string_view resourcePath, std::shared_ptr<const Template> t);
    static void ClearCache();
};

} // namespace Platform
