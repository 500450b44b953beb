/*
 * Turns markup with b, i, color, size, link and br tags into styled spans, and spans into text
 * runs. Parse works in three passes: Tokenize cuts the source into text and tags, Pair marks the
 * tags that have a partner, and a final walk keeps a running Style and appends spans under it.
 * Pairing has to come before the walk, which changes the style at matched tags only. Markup that
 * isn't understood is kept as visible text, so parsing has no failure result.
 */
#include "platform/painter/RichText.h"

#include <charconv>

namespace Platform {
namespace {

// The values index the per-kind counters in Pair, so a new kind needs a larger array there.
enum class TagKind { B, I, Color, Size, Link };

struct Token {
    enum Type { Text, Open, Close, Break } type = Text;
    // A view into the markup given to Tokenize, so tokens must not outlive that string.
    std::string_view raw; // the source bytes (shown as is when the token stays text)
    TagKind kind = TagKind::B;
    std::string value;     // link id
    Color color;
    float size = 0;
    // Set by Pair on both tags of a pair; while false, an opening or closing tag is shown as its
    // raw source.
    bool matched = false;
};

Token TextToken(std::string_view raw) {
    Token t;
    t.raw = raw;
    return t;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string_view TrimSpaces(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Strips one pair of identical quotes. Spaces inside the quotes are kept, and a value with
// mismatched quotes comes back with them.
std::string_view Unquote(std::string_view s) {
    s = TrimSpaces(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    return s;
}

std::optional<TagKind> KindOf(std::string_view name) {
    if (EqualsNoCase(name, "b")) return TagKind::B;
    if (EqualsNoCase(name, "i")) return TagKind::I;
    if (EqualsNoCase(name, "color")) return TagKind::Color;
    if (EqualsNoCase(name, "size")) return TagKind::Size;
    if (EqualsNoCase(name, "link")) return TagKind::Link;
    return std::nullopt;
}

// Inclusive upper bound for a size tag: 1000 is accepted, while 1001 leaves the tag as text.
constexpr float MAX_SIZE = 1000;

// Reads the inside of <...>; leaves the token as text when it is not a tag we know.
void Classify(Token& t, std::string_view inner) {
    std::string_view body = TrimSpaces(inner);
    if (body.empty()) return;
    // A body ending in a slash can only be a break: "br/" and "br /" match, while "b/" stays text.
    if (body.back() == '/') {
        std::string_view name = TrimSpaces(body.substr(0, body.size() - 1));
        if (EqualsNoCase(name, "br")) t.type = Token::Break;
        return;
    }
    if (EqualsNoCase(body, "br")) {
        t.type = Token::Break;
        return;
    }
    if (body.front() == '/') {
        auto kind = KindOf(TrimSpaces(body.substr(1)));
        if (kind) t.type = Token::Close, t.kind = *kind;
        return;
    }
    // Without '=', eq is npos and the substr below takes the whole body as the name.
    size_t eq = body.find('=');
    std::string_view name = TrimSpaces(body.substr(0, eq));
    auto kind = KindOf(name);
    if (!kind) return;
    const bool needsValue = *kind == TagKind::Color || *kind == TagKind::Size || *kind == TagKind::Link;
    if (eq == std::string_view::npos) {
        if (!needsValue) t.type = Token::Open, t.kind = *kind;
        return;
    }
    if (!needsValue) return;
    std::string_view value = Unquote(body.substr(eq + 1));
    switch (*kind) {
    case TagKind::Color: {
        auto c = Color::Parse(value);
        if (!c) return;
        t.color = *c;
        break;
    }
    case TagKind::Size: {
        float v = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), v);
        // The number must fill the whole value, so "12px" is refused. Writing !(v > 0) rejects NaN
        // along with zero and negatives.
        if (ec != std::errc() || end != value.data() + value.size() || !(v > 0) || v > MAX_SIZE) return;
        t.size = v;
        break;
    }
    case TagKind::Link:
        if (value.empty()) return;
        t.value = std::string(value);
        break;
    default:
        return;
    }
    // The type is set last, so every early return above leaves the token as text.
    t.type = Token::Open, t.kind = *kind;
}

std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> tokens;
    size_t textStart = 0, i = 0;
    auto flushText = [&](size_t end) {
        if (end > textStart) tokens.push_back(TextToken(s.substr(textStart, end - textStart)));
    };
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        // Stopping at either bracket lets a stray '<' pass: in "a < b<i>" the first one meets the
        // second, and scanning resumes there.
        size_t close = s.find_first_of("<>", i + 1);
        if (close == std::string_view::npos) break; // no '>' anywhere after: the rest is text
        if (s[close] == '<') {                      // "<" then another "<": the first is text
            i = close;
            continue;
        }
        Token tag = TextToken(s.substr(i, close + 1 - i));
        Classify(tag, s.substr(i + 1, close - i - 1));
        // An unknown tag doesn't move textStart, so "a<x>b" comes out as a single text token.
        if (tag.type != Token::Text) {
            flushText(i);
            tokens.push_back(std::move(tag));
            textStart = close + 1;
        }
        i = close + 1;
    }
    flushText(s.size());
    return tokens;
}

// Pairs each closing tag with the nearest open tag of its kind; opens it skips over, and every tag
// left without a partner, stay text.
void Pair(std::vector<Token>& tokens) {
    // Indexes of the opening tags still waiting for a partner, innermost last.
    std::vector<size_t> open;
    size_t openOfKind[5] = {}; // a close with no open of its kind scans nothing, so pairing stays linear
    for (size_t i = 0; i < tokens.size(); ++i) {
        Token& t = tokens[i];
        if (t.type == Token::Open) {
            open.push_back(i);
            ++openOfKind[static_cast<int>(t.kind)];
        } else if (t.type == Token::Close) {
            if (openOfKind[static_cast<int>(t.kind)] == 0) continue;
            // The nonzero count guarantees an open of this kind on the stack, so the loop stops
            // before it is empty. With <b><i></b></i>, the </b> discards the i and pairs with the
            // b; </i> then finds a count of 0 and stays text.
            while (tokens[open.back()].kind != t.kind) {
                --openOfKind[static_cast<int>(tokens[open.back()].kind)];
                open.pop_back();
            }
            tokens[open.back()].matched = true;
            t.matched = true;
            --openOfKind[static_cast<int>(t.kind)];
            open.pop_back();
        }
    }
}

// The formatting in force at one point of the walk. Bold and italic are depth counters, so an
// inner </b> doesn't end an outer <b>; the others are stacks, so closing a tag brings back the
// enclosing value.
struct Style {
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
    std::vector<int> links;
};

void AppendText(RichText& out, const Style& style, std::string_view text) {
    if (text.empty()) return;
    RichSpan span;
    span.bold = style.bold > 0;
    span.italic = style.italic > 0;
    if (!style.colors.empty()) span.color = style.colors.back();
    if (!style.sizes.empty()) span.size = style.sizes.back();
    span.link = style.links.empty() ? -1 : style.links.back();
    if (!out.spans.empty()) {
        RichSpan& last = out.spans.back();
        // Joins text of equal style into one span: an unmatched tag in "a<b>c" gives three tokens
        // but one span. Links compare by index, so two neighbouring links with the same id stay
        // apart.
        if (!last.lineBreak && last.bold == span.bold && last.italic == span.italic && last.color == span.color &&
            last.size == span.size && last.link == span.link) {
            last.text.append(text);
            return;
        }
    }
    span.text = std::string(text);
    out.spans.push_back(std::move(span));
}

// A break keeps the style in force: an empty line is as tall as its font.
void AppendBreak(RichText& out, const Style& style) {
    RichSpan span;
    span.lineBreak = true;
    span.bold = style.bold > 0;
    span.italic = style.italic > 0;
    if (!style.sizes.empty()) span.size = style.sizes.back();
    span.link = style.links.empty() ? -1 : style.links.back();
    out.spans.push_back(std::move(span));
}

// Text with "\n" (and "\r\n") turned into breaks; a lone "\r" is dropped.
void AppendLines(RichText& out, const Style& style, std::string_view text) {
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || text[i] == '\r') {
            // For "a\r\nb", the '\r' flushes "a"; the '\n' then flushes an empty piece, which
            // AppendText ignores, and adds the break.
            AppendText(out, style, text.substr(start, i - start));
            if (text[i] == '\n') AppendBreak(out, style);
            start = i + 1;
        }
    }
    AppendText(out, style, text.substr(start));
}

} // namespace

RichText RichText::Parse(std::string_view markup) {
    std::vector<Token> tokens = Tokenize(markup);
    Pair(tokens);
    RichText out;
    Style style;
    for (const Token& t : tokens) {
        if (t.type == Token::Break) {
            AppendBreak(out, style);
            continue;
        }
        if (t.type == Token::Text || !t.matched) {
            AppendLines(out, style, t.raw);
            continue;
        }
        // From here on the tag is matched. Matched pairs are properly nested, so each pop_back
        // below removes the value its own opening tag pushed.
        const bool open = t.type == Token::Open;
        switch (t.kind) {
        case TagKind::B: style.bold += open ? 1 : -1; break;
        case TagKind::I: style.italic += open ? 1 : -1; break;
        case TagKind::Color:
            if (open) style.colors.push_back(t.color);
            else style.colors.pop_back();
            break;
        case TagKind::Size:
            if (open) style.sizes.push_back(t.size);
            else style.sizes.pop_back();
            break;
        case TagKind::Link:
            if (open) {
                // The index is taken before the push, so it names the entry added on the next
                // line.
                style.links.push_back(static_cast<int>(out.links.size()));
                out.links.push_back(t.value);
            } else {
                style.links.pop_back();
            }
            break;
        }
    }
    return out;
}

// Skips the tag passes, so "<b>" appears as written; only line ends are interpreted.
RichText RichText::Plain(std::string_view text) {
    RichText out;
    AppendLines(out, Style{}, text);
    return out;
}

std::vector<TextRun> RichText::ToRuns(float fontSize, bool bold, bool italic, Color color) const {
    std::vector<TextRun> runs;
    runs.reserve(spans.size());
    for (const auto& span : spans) {
        TextRun run;
        run.text = span.lineBreak ? "\n" : span.text;
        // A size tag replaces the base size rather than scaling it.
        run.fontSize = span.size.value_or(fontSize);
        // Tags can only add bold or italic; a base style that is already bold stays bold
        // throughout.
        run.bold = bold || span.bold;
        run.italic = italic || span.italic;
        // A span with its own colour still takes the base alpha into account; one without takes
        // the base colour whole.
        run.color = span.color ? span.color->MultipliedAlpha(color.a) : color;
        if (span.link >= 0 && static_cast<size_t>(span.link) < links.size()) run.link = links[span.link];
        runs.push_back(std::move(run));
    }
    return runs;
}

// Matched tags disappear, unmatched ones remain as characters, and each break becomes a single
// '\n', even where the source had "\r\n" or a br tag.
std::string RichText::PlainText() const {
    std::string s;
    for (const auto& span : spans) {
        if (span.lineBreak) s += '\n';
        else s += span.text;
    }
    return s;
}

} // namespace Platform
