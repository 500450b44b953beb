/*
 * Turns template value texts into typed values and keeps the component types that templates name.
 * The parsers report bad text as FieldValueError, while mistakes in registering a type raise
 * std::logic_error. For a new type, registration checks name and type through Existing, lets
 * FieldTable fill the description, and then publishes it; from then on it is handed out as const.
 */
#include "platform/scene/ComponentRegistry.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

#include "platform/system/Resources.h"

namespace Platform {
namespace FieldText {
namespace {
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t' || t.front() == '\n' || t.front() == '\r')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t' || t.back() == '\n' || t.back() == '\r')) t.remove_suffix(1);
    return t;
}

template <class N>
N Number(std::string_view text, const char* what) {
    // from_chars skips no blanks and takes no leading '+', so both are removed first.
    std::string_view t = Trim(text);
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    N value{};
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The whole text must be used up: "12px" fails, and so does "1.5" as an integer, because
    // parsing stops at the point. A number out of range fails through ec.
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw FieldValueError("'" + std::string(text) + "' is not " + what);
    return value;
}

// Splits at commas and checks the count at the end. "3, 4" gives 3 and 4, since each part is
// trimmed; "3," fails because its second part is empty.
std::vector<float> Floats(std::string_view text, size_t minCount, size_t maxCount, const char* what) {
    std::vector<float> out;
    size_t start = 0;
    for (;;) {
        size_t comma = text.find(',', start);
        std::string_view part = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        try {
            out.push_back(Number<float>(part, "a number"));
        } catch (const FieldValueError&) {
            // Thrown again so that the message quotes the whole text and the expected form, not
            // just the bad part.
            throw FieldValueError("'" + std::string(text) + "' is not " + what);
        }
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    if (out.size() < minCount || out.size() > maxCount) throw FieldValueError("'" + std::string(text) + "' is not " + what);
    return out;
}
} // namespace

bool ParseBool(std::string_view text) {
    std::string_view t = Trim(text);
    if (t == "true") return true;
    if (t == "false") return false;
    throw FieldValueError("'" + std::string(text) + "' is not true or false");
}

int ParseInt(std::string_view text) { return Number<int>(text, "an integer"); }
float ParseFloat(std::string_view text) { return Number<float>(text, "a number"); }
double ParseDouble(std::string_view text) { return Number<double>(text, "a number"); }

Color ParseColor(std::string_view text) {
    if (auto c = Color::Parse(Trim(text))) return *c;
    throw FieldValueError("'" + std::string(text) + "' is not a colour (#rrggbb, #rrggbbaa or a colour name)");
}

Vec2 ParseVec2(std::string_view text) {
    auto v = Floats(text, 2, 2, "a pair of numbers \"x,y\"");
    return {v[0], v[1]};
}

Vec3 ParseVec3(std::string_view text) {
    auto v = Floats(text, 3, 3, "three numbers \"x,y,z\"");
    return {v[0], v[1], v[2]};
}

TemplateRef ParseTemplateRef(std::string_view text) {
    std::string_view t = Trim(text);
    // Empty text is a valid value meaning no template, so it skips the path and existence checks.
    if (t.empty()) return {};
    try {
        Resources::CheckPath(t);
    } catch (const std::invalid_argument&) {
        throw FieldValueError("'" + std::string(t) + "' is not a resource path");
    }
    if (!Resources::Exists(t)) throw FieldValueError("no template at '" + std::string(t) + "'");
    return TemplateRef{std::string(t)};
}

// The items are views into text, which must outlive them. Only a wholly blank text gives no items:
// "a;" gives "a" and an empty item.
std::vector<std::string_view> SplitList(std::string_view text) {
    std::vector<std::string_view> out;
    if (Trim(text).empty()) return out;
    size_t start = 0;
    for (;;) {
        size_t semi = text.find(';', start);
        out.push_back(Trim(text.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start)));
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
    return out;
}
} // namespace FieldText

// A derived type's Describe adds to the same list as its base's, so a name used by both is caught
// here too.
void FieldTable::Add(FieldEntry e) {
    for (auto& f : desc.fields)
        if (f.name == e.name) throw std::logic_error("field '" + e.name + "' listed twice for " + desc.name);
    desc.fields.push_back(std::move(e));
}

void FieldTable::AddHandlerEntry(HandlerEntry h) {
    for (auto& x : desc.handlers)
        if (x.name == h.name) throw std::logic_error("handler '" + h.name + "' listed twice for " + desc.name);
    desc.handlers.push_back(std::move(h));
}

std::shared_ptr<Component> ComponentDesc::Create() const {
    if (!factory) throw std::logic_error("component type " + name + " is abstract");
    return factory();
}

// The result points into the fields vector, so it holds only while no field is added, which is the
// case after publishing.
const FieldEntry* ComponentDesc::FindField(std::string_view fieldName) const {
    for (auto& f : fields)
        if (f.name == fieldName) return &f;
    return nullptr;
}

const HandlerEntry* ComponentDesc::FindHandler(std::string_view handlerName) const {
    for (auto& h : handlers)
        if (h.name == handlerName) return &h;
    return nullptr;
}

// Created on first request and then kept; the cache has no lock. For an abstract type Create
// throws.
const Component& ComponentDesc::Prototype() const {
    if (!prototype) prototype = Create();
    return *prototype;
}

ComponentRegistry& ComponentRegistry::Instance() {
    static ComponentRegistry registry;
    return registry;
}

// Null means that both name and type are free. The same pair again returns the existing
// description, which makes repeated registration harmless; a name or type already paired with
// something else throws.
const ComponentDesc* ComponentRegistry::Existing(std::string_view name, std::type_index type) const {
    auto byN = byName.find(name);
    auto byT = byType.find(type);
    if (byN != byName.end() && byN->second->type == type) return byN->second.get();
    if (byN != byName.end()) throw std::logic_error("component name '" + std::string(name) + "' is taken by another type");
    if (byT != byType.end())
        throw std::logic_error("component type is registered as '" + byT->second->name + "', not '" + std::string(name) + "'");
    return nullptr;
}

// byName owns the description and byType only points to it, so an entry must not leave byName
// alone. Add calls Existing first, so neither emplace meets a taken key.
const ComponentDesc& ComponentRegistry::Publish(std::unique_ptr<ComponentDesc> d) {
    const ComponentDesc* raw = d.get();
    byType.emplace(d->type, raw);
    byName.emplace(d->name, std::move(d));
    return *raw;
}

const ComponentDesc* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName.find(name);
    return it == byName.end() ? nullptr : it->second.get();
}

const ComponentDesc* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

// The names come out sorted, as byName is an ordered map.
std::vector<std::string> ComponentRegistry::Names() const {
    std::vector<std::string> out;
    for (auto& [n, d] : byName) out.push_back(n);
    return out;
}

} // namespace Platform
