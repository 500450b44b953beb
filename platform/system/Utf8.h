#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

// Code-point helpers for UTF-8 text. Malformed bytes never throw: each one counts as a single
// code point (decoded as U+FFFD), so cutting and counting stay safe on any input.
class Utf8 {
public:
    struct Decoded {
        char32_t codePoint;
        size_t length; // bytes taken, at least 1 unless the text is exhausted
    };
    static constexpr char32_t REPLACEMENT = 0xFFFD;

    // Decodes the code point starting at byte `pos` (pos < text.size()).
    static Decoded DecodeAt(std::string_view text, size_t pos);
    static void Append(std::string& out, char32_t codePoint);

    static bool IsValid(std::string_view text);
    static size_t CountCodePoints(std::string_view text);
    // Code points [start, start + count) as bytes; clamped to the text, never splits a sequence.
    static std::string_view Substring(std::string_view text, size_t start, size_t count = std::string_view::npos);

    // Simple case mapping: ASCII, Latin-1, Latin Extended-A, basic Greek and Cyrillic; others unchanged.
    static char32_t ToUpper(char32_t c);
    static char32_t ToLower(char32_t c);
    static std::string UpperFirst(std::string_view text);
    static std::string LowerFirst(std::string_view text);

    // The white space of the .NET char set (ASCII blanks, U+0085, U+00A0, U+1680, U+2000..U+200A,
    // U+2028, U+2029, U+202F, U+205F, U+3000).
    static bool IsWhiteSpace(char32_t c);
    static std::string_view Trim(std::string_view text);
};

} // namespace Platform
