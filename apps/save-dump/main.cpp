// save-dump: prints any MS-NRBF file as a tree of classes, arrays and members. It needs none of the
// game's record types. Exit code 0 on a readable file; 1 with the reason on stderr otherwise.
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "platform/cli/CommandLine.h"
#include "platform/cli/Install.h"
#include "platform/serialization/Install.h"
#include "platform/serialization/NrbfDocument.h"
#include "platform/system/DateTime.h"
#include "platform/system/FileSizeSignal.h"
#include "platform/system/RegularFile.h"

namespace {

using namespace Platform::Nrbf;

// Control characters and broken UTF-8 are escaped: a file may hold anything.
std::string Escape(std::string_view s) {
    // The lead byte gives the sequence length, and the bytes after it must be continuation bytes.
    // A bad sequence escapes just its first byte and resumes at the next, so C3 28 becomes \xC3
    // followed by an open parenthesis.
    std::string out;
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
        bool valid = len > 0 && i + len <= s.size();
        for (size_t k = 1; valid && k < len; ++k) valid = (static_cast<unsigned char>(s[i + k]) & 0xC0) == 0x80;
        char buf[8];
        if (!valid || (len == 1 && (c < 0x20 || c == 0x7F))) {
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            out += buf;
            ++i;
            continue;
        }
        // Backslashes are doubled so that the text \x0A in a file can't be mistaken for an escaped
        // line feed.
        if (c == '"' || c == '\\') out += '\\';
        out.append(s.substr(i, len));
        i += len;
    }
    return out;
}

std::string Quote(std::string_view s) { return "\"" + Escape(s) + "\""; }

// Walks the object graph depth first and prints as it goes. Object prints a heading and its
// children, ValueLine finishes each child's line and calls back into Object for references. The
// caller has already printed the indent and label, so both start in mid-line.
class Dumper {
public:
    // Keeps a reference to the document, which must outlive the dumper.
    Dumper(const Document& d, size_t maxElements) : doc(d), shown(d.Objects().size(), false), maxElements(maxElements) {}

    void Run() {
        std::printf("root: ");
        Object(doc.RootIndex(), 0);
        size_t unreached = 0;
        for (bool s : shown) unreached += !s;
        if (unreached) std::printf("(%zu objects not reachable from the root)\n", unreached);
    }

private:
    // Bounds the recursion between Object and ValueLine, so a long chain of references in a file
    // can't exhaust the stack.
    static constexpr int MAX_NESTING = 200;

    void Indent(int depth) const {
        for (int i = 0; i < depth; ++i) std::fputs("  ", stdout);
    }

    // The value's bits hold the raw 64-bit form, and prim decides how to read them. Signed types
    // are cast back to int64, which relies on narrow negative values being stored sign-extended.
    std::string Primitive(const Value& v) const {
        char buf[96];
        switch (v.prim) {
        case PrimitiveType::Boolean: return v.bits ? "true" : "false";
        case PrimitiveType::Byte:
        case PrimitiveType::UInt16:
        case PrimitiveType::UInt32:
        case PrimitiveType::UInt64: std::snprintf(buf, sizeof buf, "%" PRIu64, v.bits); break;
        case PrimitiveType::SByte:
        case PrimitiveType::Int16:
        case PrimitiveType::Int32:
        case PrimitiveType::Int64: std::snprintf(buf, sizeof buf, "%" PRId64, static_cast<int64_t>(v.bits)); break;
        case PrimitiveType::TimeSpan: std::snprintf(buf, sizeof buf, "%" PRId64 " ticks", static_cast<int64_t>(v.bits)); break;
        // The low 32 bits are the float's own pattern, so they are copied, not converted:
        // 0x3F800000 prints 1. Nine significant digits, and 17 for a double, are enough to read
        // the same value back; 0.1 as a float prints 0.100000001.
        case PrimitiveType::Single: {
            float f;
            uint32_t b = static_cast<uint32_t>(v.bits);
            std::memcpy(&f, &b, 4);
            std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(f));
            break;
        }
        case PrimitiveType::Double: {
            double d;
            std::memcpy(&d, &v.bits, 8);
            std::snprintf(buf, sizeof buf, "%.17g", d);
            break;
        }
        case PrimitiveType::Char: std::snprintf(buf, sizeof buf, "U+%04" PRIX64, v.bits); break;
        case PrimitiveType::Decimal: return std::string(doc.DecimalText(v)) + "m";
        // One word packs the ticks in its low bits and the kind above them. The mask must strip
        // the kind before the calendar conversion. Kinds 2 and 3 both print as local, and the
        // shifted value must stay below 4 to index the table.
        case PrimitiveType::DateTime: {
            Platform::DateTime d{static_cast<int64_t>(v.bits & DATE_TICKS_MASK), Platform::DateTime::Kind::Unspecified};
            auto c = d.ToCivil();
            static const char* const kinds[] = {"unspecified", "UTC", "local", "local"};
            std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07" PRId64 " (%s)", c.Year, c.Month, c.Day,
                          c.Hour, c.Minute, c.Second, c.SubSecondTicks, kinds[v.bits >> DATE_KIND_SHIFT]);
            break;
        }
        default: return "?";
        }
        return buf;
    }

    // One member value or element on the current line, and its subtree below it.
    void ValueLine(const Value& v, int depth) {
        switch (v.tag) {
        case Value::Tag::Null: std::printf("null\n"); return;
        case Value::Tag::Primitive:
            std::printf("%s (%s)\n", Primitive(v).c_str(), std::string(PrimitiveName(v.prim)).c_str());
            return;
        // What remains is a reference, strings included; depth is that of the current line, and
        // Object indents the children one step further.
        default: Object(v.object, depth); return;
        }
    }

    // The method shares its name with the document's type, yet Object::Kind still finds the type,
    // because lookup before :: ignores functions.
    void Object(uint32_t index, int depth) {
        const auto& o = doc.At(index);
        // Strings are handled before the repeat and depth checks: they have no children, so their
        // text is printed at every reference instead of a pointer to an earlier line.
        if (o.kind == Object::Kind::String) {
            shown[index] = true;
            std::printf("%s\n", Quote(doc.Text(o)).c_str());
            return;
        }
        // The heading is built before the checks below, so a back reference carries the same id
        // and type as the full entry it points to.
        std::string head = "#" + std::to_string(o.id) + " ";
        if (o.kind == Object::Kind::Class) {
            const ClassInfo& ci = doc.ClassOf(o);
            head += Escape(ci.name);
            // Library id 0 means that the class names no library of its own, and it is shown as
            // system.
            std::string_view lib = ci.libraryId ? doc.LibraryName(ci.libraryId) : std::string_view("system");
            head += " [" + Escape(lib) + "]";
        } else {
            std::string elem = o.elemType == BinaryType::Primitive ? std::string(PrimitiveName(o.elemPrim))
                               : o.elemType == BinaryType::String  ? "String"
                                                                   : "Object";
            head += elem + "[" + std::to_string(doc.Length(o)) + "]";
        }
        if (shown[index]) {
            std::printf("-> %s (above)\n", head.c_str());
            return;
        }
        // Checked before the object is marked as shown, so one cut off here can still be printed
        // in full if a shorter path reaches it later.
        if (depth >= MAX_NESTING) {
            std::printf("-> %s (nested too deep to show)\n", head.c_str());
            return;
        }
        // Marked before its children are visited: an object that refers back to itself, directly
        // or through others, then ends in an (above) line instead of endless recursion.
        shown[index] = true;
        std::printf("%s\n", head.c_str());
        if (o.kind == Object::Kind::Class) {
            auto members = doc.Members(doc.ClassOf(o));
            auto values = doc.Values(o);
            // Names come from the class and values from the object, paired by position, so both
            // lists must have the same length and order.
            for (size_t i = 0; i < members.size(); ++i) {
                Indent(depth + 1);
                std::printf("%s = ", Escape(members[i].name).c_str());
                ValueLine(values[i], depth + 1);
            }
            return;
        }
        size_t n = doc.Length(o);
        // With 1000 elements and a limit of 100, this prints [0] to [99] and then "... 900 more".
        // A limit of 0 leaves only the closing line.
        size_t shownCount = std::min(n, maxElements);
        for (size_t i = 0; i < shownCount; ++i) {
            Indent(depth + 1);
            std::printf("[%zu] ", i);
            ValueLine(doc.Element(o, i), depth + 1);
        }
        if (n > shownCount) {
            Indent(depth + 1);
            std::printf("... %zu more\n", n - shownCount);
        }
    }

    const Document& doc;
    // One flag per object, by its index in the document and not by the id printed after #. Run
    // counts the flags still unset at the end.
    std::vector<bool> shown;
    size_t maxElements;
};

} // namespace

int main(int argc, char** argv) {
    Platform::InstallCli();
    Platform::InstallSerialization();
    Platform::IgnoreFileSizeSignal();
    Platform::Cli::Parser cli("save-dump", "Prints a save file (MS-NRBF) as a tree of classes and members");
    std::string file;
    int32_t maxElements = 100;
    cli.Root().Text("file", file, "the save file to print").Required();
    // The lower bound of 0 matters: the number is cast to size_t below, where a negative one would
    // become a huge limit.
    cli.Root().Number("--max-elements", maxElements, 0, 100000000, "array elements shown per array, 100 by default");
    if (auto code = cli.Parse(argc, argv)) return *code;

    // A folder, FIFO or device is refused before it is opened: never a hang or an endless read.
    std::vector<uint8_t> bytes;
    std::string why;
    switch (Platform::ReadRegularFile(file, Limits{}.maxBytes, true, bytes, why)) {
    case Platform::FileRead::Missing: std::cerr << "save-dump: no such file: " << file << "\n"; return 1;
    case Platform::FileRead::Refused: std::cerr << "save-dump: cannot read " << file << ": " << why << "\n"; return 1;
    case Platform::FileRead::Read: break;
    }
    // A parse error arrives as an exception and becomes exit code 1. One thrown during the walk is
    // caught here too, after part of the tree may have been printed.
    try {
        Document doc = Document::Parse(bytes);
        std::printf("%s: %zu bytes, %zu objects\n", file.c_str(), bytes.size(), doc.Objects().size());
        Dumper(doc, static_cast<size_t>(maxElements)).Run();
    } catch (const std::exception& e) {
        std::cerr << "save-dump: " << file << ": " << e.what() << "\n";
        return 1;
    }
    return 0;
}
