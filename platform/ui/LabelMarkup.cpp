/*
 * Turns label markup into styled runs in three passes: Tokenize cuts the input into text and tags,
 * Pair matches closing tags with open ones, and ParseLabelMarkup walks the tokens with a stack of
 * open tags to style each piece. The order matters, since the walk pops that stack on each closing
 * tag and relies on Pair having left only nested pairs. Tokens hold views, mostly into the markup,
 * and Builder copies them into the runs' own strings, joining neighbours of equal style. Plain
 * text goes through the same Builder, so its line ends come out alike.
 */
#include "platform/ui/LabelMarkup.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace Platform {
namespace {

enum class Tag { Bold, Italic, Color, Size, Link };

struct Token {
    enum class Kind { Text, Open, Close, Break } kind = Kind::Text;
    std::string_view raw; // the text, or the whole tag with its brackets
    Tag tag = Tag::Bold;
    Color color;
    float size = 0;
    std::string_view link;
    // Set by Pair on both partners; an Open or Close token still false after it becomes Text.
    bool paired = false;
};

// ASCII only and independent of the locale, so the bytes of UTF-8 sequences pass through
// unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

std::string_view TrimSpaces(std::string_view t) {
    while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

std::optional<Tag> TagNamed(std::string_view name) {
    if (EqualsNoCase(name, "b")) return Tag::Bold;
    if (EqualsNoCase(name, "i")) return Tag::Italic;
    if (EqualsNoCase(name, "color")) return Tag::Color;
    if (EqualsNoCase(name, "size")) return Tag::Size;
    if (EqualsNoCase(name, "link")) return Tag::Link;
    return std::nullopt;
}

// Reads the inside of "<...>"; false when it is no tag of ours (it then stays text).
bool ReadTag(std::string_view inside, Token& t) {
    std::string_view body = TrimSpaces(inside);
    if (EqualsNoCase(body, "lt")) {
        t.kind = Token::Kind::Text;
        // A view of a literal, so it stays valid after the call. Tokenize leaves raw alone for
        // Text tokens, which is how "<lt>" shows as "<".
        t.raw = "<";
        return true;
    }
    if (EqualsNoCase(body, "br") || EqualsNoCase(body, "br/") || (body.size() > 2 && EqualsNoCase(body.substr(0, 2), "br") && TrimSpaces(body.substr(2)) == "/")) {
        t.kind = Token::Kind::Break;
        return true;
    }
    if (!body.empty() && body.front() == '/') {
        auto tag = TagNamed(TrimSpaces(body.substr(1)));
        if (!tag) return false;
        t.kind = Token::Kind::Close;
        t.tag = *tag;
        return true;
    }
    size_t eq = body.find('=');
    // Without "=" eq is npos and substr takes the whole body, so "b" and "color=red" share this
    // path.
    auto tag = TagNamed(TrimSpaces(body.substr(0, eq)));
    if (!tag) return false;
    t.kind = Token::Kind::Open;
    t.tag = *tag;
    // Bold and italic take no value: "<b=1>" is refused and shows as typed.
    if (*tag == Tag::Bold || *tag == Tag::Italic) return eq == std::string_view::npos;
    if (eq == std::string_view::npos) return false;
    std::string_view value = TrimSpaces(body.substr(eq + 1));
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) value = value.substr(1, value.size() - 2);
    switch (*tag) {
    case Tag::Color: {
        auto c = Color::Parse(value);
        if (!c) return false;
        t.color = *c;
        return true;
    }
    case Tag::Size: {
        float f = 0;
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), f);
        // The number must fill the whole value, so "24" passes and "24px" does not. from_chars
        // also reads "inf" and "nan", hence the isfinite test.
        if (value.empty() || ec != std::errc() || end != value.data() + value.size() || !std::isfinite(f) || f <= 0) return false;
        t.size = f;
        return true;
    }
    case Tag::Link:
        if (value.empty()) return false;
        t.link = value;
        return true;
    default: return false;
    }
}

std::vector<Token> Tokenize(std::string_view s) {
    std::vector<Token> out;
    size_t textStart = 0;
    // Emits the text gathered since the last tag. Nothing is pushed for an empty stretch, as
    // between two adjacent tags.
    auto flush = [&](size_t end) {
        if (end <= textStart) return;
        Token t;
        t.raw = s.substr(textStart, end - textStart);
        out.push_back(t);
    };
    size_t i = 0;
    while (i < s.size()) {
        if (s[i] != '<') {
            ++i;
            continue;
        }
        size_t j = s.find_first_of("<>", i + 1);
        // No bracket follows, so no tag can be completed; the flush after the loop takes the rest
        // as text.
        if (j == std::string_view::npos) break;
        if (s[j] == '<') { // "<<b>": the first bracket is text
            i = j;
            continue;
        }
        Token t;
        if (ReadTag(s.substr(i + 1, j - i - 1), t)) {
            flush(i);
            if (t.kind != Token::Kind::Text) t.raw = s.substr(i, j + 1 - i);
            out.push_back(t);
            textStart = j + 1;
        }
        // When ReadTag refused the tag, textStart has not moved, so the tag stays inside the
        // surrounding text: "a<x>b" gives one token.
        i = j + 1;
    }
    flush(s.size());
    return out;
}

// Pairs closing tags with open ones; whatever stays unpaired becomes text.
void Pair(std::vector<Token>& tokens) {
    // Indices of open tags not yet closed, innermost last. In "<b><i></b></i>", "</b>" pairs with
    // "<b>" and drops "<i>" from the list, so the later "</i>" finds no partner and both italic
    // tags end up as text.
    std::vector<size_t> open;
    for (size_t k = 0; k < tokens.size(); ++k) {
        Token& t = tokens[k];
        if (t.kind == Token::Kind::Open) {
            open.push_back(k);
        } else if (t.kind == Token::Kind::Close) {
            size_t p = open.size();
            while (p > 0 && tokens[open[p - 1]].tag != t.tag) --p;
            if (p == 0) continue;
            tokens[open[p - 1]].paired = true;
            t.paired = true;
            open.resize(p - 1); // tags opened inside and never closed there stay text
        }
    }
    // raw still holds the tag with its brackets, so changing the kind is enough to show it as it
    // was written.
    for (Token& t : tokens)
        if ((t.kind == Token::Kind::Open || t.kind == Token::Kind::Close) && !t.paired) t.kind = Token::Kind::Text;
}

struct Builder {
    std::vector<TextRun> runs;
    void Add(std::string_view text, const TextRun& style) {
        if (text.empty()) return;
        if (!runs.empty()) {
            TextRun& last = runs.back();
            // Compares each style field set in this file; one added to the runs later must join
            // this test, or differently styled texts would merge.
            if (last.fontSize == style.fontSize && last.bold == style.bold && last.italic == style.italic && last.color == style.color && last.link == style.link) {
                last.text += text;
                return;
            }
        }
        TextRun r = style;
        r.text = std::string(text);
        runs.push_back(std::move(r));
    }
    // Text with its line ends made "\n".
    void AddText(std::string_view text, const TextRun& style) {
        size_t start = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\r') continue;
            Add(text.substr(start, i - start), style);
            // For "\r\n" nothing is added here, because the "\n" opens the next stretch: "a\r\nb"
            // gives "a\nb". A lone "\r" gets its own "\n".
            if (i + 1 >= text.size() || text[i + 1] != '\n') Add("\n", style);
            start = i + 1;
        }
        Add(text.substr(start), style);
    }
};

TextRun BaseRun(const TextStyle& style) {
    TextRun r;
    r.fontSize = style.fontSize;
    r.bold = style.bold;
    r.italic = style.italic;
    r.color = style.color;
    return r;
}

} // namespace

std::vector<TextRun> ParseLabelMarkup(std::string_view markup, const TextStyle& style) {
    auto tokens = Tokenize(markup);
    Pair(tokens);
    Builder b;
    // Points into tokens, which must not grow or be reordered during the walk.
    std::vector<const Token*> active; // paired open tags in force, innermost last
    for (const Token& t : tokens) {
        switch (t.kind) {
        case Token::Kind::Open: active.push_back(&t); continue;
        case Token::Kind::Close: active.pop_back(); continue; // pairs nest, so it closes the innermost
        default: break;
        }
        TextRun run = BaseRun(style);
        int bold = 0, italic = 0;
        for (const Token* a : active) {
            switch (a->tag) {
            case Tag::Bold: ++bold; break;
            case Tag::Italic: ++italic; break;
            // Inner tags come later in the loop, so the innermost colour wins. Its alpha is scaled
            // by the label's alone, not by outer tags': 0.5 in a label at 0.5 gives 0.25.
            case Tag::Color: run.color = a->color.MultipliedAlpha(style.color.a); break;
            case Tag::Size: run.fontSize = a->size; break;
            case Tag::Link: run.link = std::string(a->link); break;
            }
        }
        run.bold = style.bold || bold > 0;
        run.italic = style.italic || italic > 0;
        if (t.kind == Token::Kind::Break)
            b.Add("\n", run);
        else
            b.AddText(t.raw, run);
    }
    // A member is not moved implicitly on return, so without std::move the runs would be copied.
    return std::move(b.runs);
}

std::string EscapeLabelMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Escaping "<" is enough, since a ">" without one before it starts no tag: "<b>" becomes
        // "<lt>b>" and reads back as "<b>".
        if (c == '<')
            out += "<lt>";
        else
            out += c;
    }
    return out;
}

std::vector<TextRun> PlainLabelRuns(std::string_view text, const TextStyle& style) {
    Builder b;
    b.AddText(text, BaseRun(style));
    return std::move(b.runs);
}

std::string PlainTextOf(std::span<const TextRun> runs) {
    std::string out;
    for (const auto& r : runs) out += r.text;
    return out;
}

// The default style will do, since style decides where runs split but not what their joined text
// says.
std::string PlainTextOfMarkup(std::string_view markup) { return PlainTextOf(ParseLabelMarkup(markup, TextStyle{})); }

} // namespace Platform
