/*
 * Walks UTF-8 text one code point at a time, without locale or tables. DecodeAt is the base of the
 * validating, counting, cutting and trimming code: it reports a code point and its length in
 * bytes, and a malformed byte as a replacement of length 1, so a walk moves on past bad input.
 * Append is its counterpart for writing. Case mapping is one code point to one, for ASCII, Latin,
 * Greek and Cyrillic ranges, and returns other characters unchanged.
 */
#include "platform/system/Utf8.h"

namespace Platform {
namespace {

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The mapped letter may need fewer bytes than the old one: U+0131 takes two, its capital 'I' one.
// The rest is therefore copied from the decoded length on.
std::string MapFirst(std::string_view text, char32_t (*map)(char32_t)) {
    if (text.empty()) return {};
    Utf8::Decoded d = Utf8::DecodeAt(text, 0);
    char32_t mapped = map(d.codePoint);
    if (mapped == d.codePoint) return std::string(text); // also keeps malformed bytes as they were
    std::string out;
    Utf8::Append(out, mapped);
    out.append(text.substr(d.length));
    return out;
}

} // namespace

Utf8::Decoded Utf8::DecodeAt(std::string_view text, size_t pos) {
    // Length 0 occurs only here, at or past the end; a loop that adds the length must test its
    // position first.
    if (pos >= text.size()) return {REPLACEMENT, 0};
    auto b0 = static_cast<unsigned char>(text[pos]);
    if (b0 < 0x80) return {b0, 1};
    size_t need;
    char32_t cp, min;
    // 0xC0 and 0xC1 could only begin overlong forms and bytes above 0xF4 only values past
    // U+10FFFF, so they fall to the last branch with stray continuation bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1, cp = b0 & 0x1F, min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2, cp = b0 & 0x0F, min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3, cp = b0 & 0x07, min = 0x10000;
    } else {
        return {REPLACEMENT, 1};
    }
    // pos + need is the index of the last byte. For a text cut to E2 82, need is 2 and so is the
    // size: E2 alone is replaced and 82 is decoded next.
    if (pos + need >= text.size()) return {REPLACEMENT, 1};
    for (size_t i = 1; i <= need; ++i) {
        auto b = static_cast<unsigned char>(text[pos + i]);
        if (!IsContinuation(b)) return {REPLACEMENT, 1};
        // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    // Refuses what the lead byte alone cannot rule out: E0 80 80 decodes to 0, below the minimum
    // 0x800, and F4 90 80 80 to 0x110000.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {REPLACEMENT, 1};
    return {cp, need + 1};
}

void Utf8::Append(std::string& out, char32_t c) {
    // Keeps the output well formed whatever number comes in.
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = REPLACEMENT;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        // U+00E9 becomes C3 A9: the upper bits 3 go into the lead byte, the lower six, 0x29, into
        // the next.
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool Utf8::IsValid(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        Decoded d = DecodeAt(text, i);
        // A genuine U+FFFD is three bytes; a one-byte replacement marks a bad sequence.
        if (d.codePoint == REPLACEMENT && d.length == 1) return false;
        i += d.length;
    }
    return true;
}

size_t Utf8::CountCodePoints(std::string_view text) {
    size_t n = 0;
    // Every malformed byte counts as one, in step with Substring.
    for (size_t i = 0; i < text.size(); ++n) i += DecodeAt(text, i).length;
    return n;
}

// start and count are in code points. Both stop at the end of the text, so a start beyond it gives
// an empty view. The result points into the caller's text and must not outlive it.
std::string_view Utf8::Substring(std::string_view text, size_t start, size_t count) {
    size_t i = 0;
    for (size_t k = 0; k < start && i < text.size(); ++k) i += DecodeAt(text, i).length;
    size_t begin = i;
    for (size_t k = 0; k < count && i < text.size(); ++k) i += DecodeAt(text, i).length;
    return text.substr(begin, i - begin);
}

char32_t Utf8::ToUpper(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 0x80) return c;
    // 0xF7 is the division sign, not a letter. 0xFF has its capital outside this block, at U+0178.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    if (c == 0xFF) return 0x178;
    if (c == 0xB5) return 0x39C;
    if (c >= 0x100 && c <= 0x17F) {
        // Latin Extended-A pairs capitals and small letters; the pairs shift parity at U+0139
        // and U+0179, and a few letters have no partner.
        if (c == 0x131) return 'I';
        if (c == 0x138 || c == 0x149 || c == 0x17F) return c == 0x17F ? 'S' : c;
        bool oddIsCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        // U+0101 is odd and small, giving U+0100; in the shifted runs U+013A is even and small,
        // giving U+0139.
        bool small = oddIsCapital ? (c & 1) == 0 : (c & 1) == 1;
        return small ? c - 1 : c;
    }
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2) return c - 32;
    // Final sigma shares the capital of the ordinary one, so lowering it again gives U+03C3, not
    // U+03C2.
    if (c == 0x3C2) return 0x3A3;
    if (c >= 0x430 && c <= 0x44F) return c - 32;
    if (c >= 0x450 && c <= 0x45F) return c - 80;
    return c;
}

char32_t Utf8::ToLower(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 32;
    if (c < 0x80) return c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 32;
    if (c == 0x178) return 0xFF;
    if (c >= 0x100 && c <= 0x17F) {
        // Must precede the parity rule, which would turn U+0130 into the dotless U+0131.
        if (c == 0x130) return 'i';
        if (c == 0x138 || c == 0x149 || c == 0x17F) return c;
        bool oddIsCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
        bool capital = oddIsCapital ? (c & 1) == 1 : (c & 1) == 0;
        return capital ? c + 1 : c;
    }
    // U+03A2 is unassigned; adding 32 would make it a final sigma.
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 32;
    if (c >= 0x410 && c <= 0x42F) return c + 32;
    if (c >= 0x400 && c <= 0x40F) return c + 80;
    return c;
}

std::string Utf8::UpperFirst(std::string_view text) { return MapFirst(text, &Utf8::ToUpper); }
std::string Utf8::LowerFirst(std::string_view text) { return MapFirst(text, &Utf8::ToLower); }

bool Utf8::IsWhiteSpace(char32_t c) {
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

std::string_view Utf8::Trim(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size()) {
        Decoded d = DecodeAt(text, begin);
        if (!IsWhiteSpace(d.codePoint)) break;
        begin += d.length;
    }
    // Moves only past characters that are not white space, so one forward pass finds the end: for
    // " a b " it goes 1, 2, 4 and leaves "a b". Malformed bytes are not white space and stay.
    size_t end = begin;
    for (size_t i = begin; i < text.size();) {
        Decoded d = DecodeAt(text, i);
        i += d.length;
        if (!IsWhiteSpace(d.codePoint)) end = i;
    }
    return text.substr(begin, end - begin);
}

} // namespace Platform
