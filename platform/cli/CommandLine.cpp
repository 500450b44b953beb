// The one translation unit that compiles CLI11: every program links this instead.
#include "platform/cli/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <iostream>
#include <sstream>

namespace Platform::Cli {

namespace {

// The same text serves the help and the error messages: 1 and 10000 give 1..10000.
std::string Limits(int64_t min, int64_t max) { return std::to_string(min) + ".." + std::to_string(max); }

// Longest stretch of an argument echoed back in a message: a pasted file stays off the screen.
constexpr size_t MAX_ECHOED = 80;
constexpr size_t MAX_LINE = 400;

// One line, whatever the parser's message holds, with every over-long word and the line itself cut.
std::string OneLine(const std::string& raw) {
    std::string text;
    size_t word = 0;
    for (char c : raw) {
        if (c == '\n' || c == '\r') c = ' ';
        word = c == ' ' ? 0 : word + 1;
        // The character after the 80th adds the dots once and later ones add nothing, so a word of
        // 100 letters becomes 80 letters and "...".
        if (word == MAX_ECHOED + 1) text += "...";
        if (word <= MAX_ECHOED) text += c;
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.size() > MAX_LINE) text = text.substr(0, MAX_LINE) + "...";
    return text;
}

// An empty text would silently mean the option's default: it is refused.
std::string NotEmpty(const std::string& s) { return s.empty() ? "must not be empty" : std::string(); }

} // namespace

// Parses the whole text as a decimal number and writes value only on success. from_chars takes no
// leading space or plus sign, so " 5" and "+5" are refused.
std::string CheckNumber(std::string_view text, int64_t min, int64_t max, int64_t& value) {
    int64_t parsed = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, parsed);
    // ptr == end refuses trailing characters, as in "12x". Digits too large for 64 bits still
    // count as a number, so the message shows them bare while other text is quoted.
    const bool number = !text.empty() && ec != std::errc::invalid_argument && ptr == end;
    if (!number || ec == std::errc::result_out_of_range || parsed < min || parsed > max)
        return "must be a whole number in " + Limits(min, max) + ", not " + (number ? std::string(text) : "\"" + std::string(text) + "\"");
    value = parsed;
    return {};
}

std::string CheckSeed(std::string_view text, uint64_t& value) {
    int64_t parsed = 0;
    // SEED_MAX is the largest int64_t, so the signed parse covers the whole range, and the lower
    // limit of 0 makes the cast below lossless.
    std::string error = CheckNumber(text, 0, static_cast<int64_t>(SEED_MAX), parsed);
    if (!error.empty()) return error;
    value = static_cast<uint64_t>(parsed);
    return {};
}

Command& Command::Subcommand(const std::string& name, const std::string& description) {
    CLI::App* sub = app.add_subcommand(name, description);
    // The parser owns each command through a pointer, so the returned reference stays good as more
    // are added. Plain new, because the constructor is private and make_unique cannot reach it.
    owner.commands.push_back(std::unique_ptr<Command>(new Command(owner, *sub)));
    return *owner.commands.back();
}

Command& Command::RequireSubcommand() {
    // CLI11 takes one number as both minimum and maximum: exactly one subcommand.
    app.require_subcommand(1);
    return *this;
}

Command& Command::Text(const std::string& name, std::string& value, const std::string& description) {
    // Remembered for a Required call that follows. value is bound by reference and written during
    // Parse, so it must live until then.
    last = app.add_option(name, value, description)->check(NotEmpty, "");
    return *this;
}

Command& Command::Text(const std::string& name, std::optional<std::string>& value, const std::string& description) {
    // The callback runs only when the option is given, so an untouched optional means it was
    // absent.
    last = app.add_option_function<std::string>(name, [&value](const std::string& s) { value = s; }, description)
               ->check(NotEmpty, "");
    return *this;
}

Command& Command::Flag(const std::string& name, bool& value, const std::string& description) {
    last = app.add_flag(name, value, description);
    return *this;
}

Command& Command::Choice(const std::string& name, std::string& value, const std::vector<std::string>& allowed,
                         const std::string& description) {
    std::string words;
    for (const auto& word : allowed) words += (words.empty() ? "" : "|") + word;
    last = app.add_option(name, value, description)
               ->type_name(words)
               ->check(
                   [allowed, words](const std::string& s) {
                       // Exact, case-sensitive match. The lambda holds copies of the words,
                       // because it runs in Parse, when the caller's list may be gone.
                       for (const auto& word : allowed)
                           if (s == word) return std::string();
                       return "must be one of " + words + ", not \"" + s + "\"";
                   },
                   "");
    return *this;
}

Command& Command::Number(const std::string& name, int32_t& value, int32_t min, int32_t max, const std::string& description) {
    // Taken as text, so CheckNumber rather than CLI11's own conversion decides what a number is
    // and words the error.
    last = app.add_option_function<std::string>(
                  name,
                  [&value, min, max](const std::string& s) {
                      int64_t parsed = 0;
                      CheckNumber(s, min, max, parsed); // checked before: cannot fail here
                      value = static_cast<int32_t>(parsed);
                  },
                  description)
               ->type_name(Limits(min, max))
               ->check(
                   [min, max](const std::string& s) {
                       int64_t parsed = 0;
                       return CheckNumber(s, min, max, parsed);
                   },
                   "");
    return *this;
}

Command& Command::SeedOption(const std::string& description, std::optional<uint64_t>* optionalSeed, uint64_t* seed) {
    // Serves both Seed overloads, each of which passes one pointer and leaves the other null.
    last = app.add_option_function<std::string>(
                  "--seed",
                  [optionalSeed, seed](const std::string& s) {
                      uint64_t parsed = 0;
                      CheckSeed(s, parsed);
                      if (optionalSeed) *optionalSeed = parsed;
                      if (seed) *seed = parsed;
                  },
                  description)
               ->type_name(Limits(0, static_cast<int64_t>(SEED_MAX)))
               ->check(
                   [](const std::string& s) {
                       uint64_t parsed = 0;
                       return CheckSeed(s, parsed);
                   },
                   "");
    return *this;
}

Command& Command::Seed(std::optional<uint64_t>& seed, const std::string& description) {
    return SeedOption(description, &seed, nullptr);
}

Command& Command::Seed(uint64_t& seed, const std::string& description) { return SeedOption(description, nullptr, &seed); }

Command& Command::Required() {
    // Does nothing before the first option is declared on this command.
    if (last) last->required();
    return *this;
}

bool Command::Chosen() const { return app.parsed(); }

// this->program, not the parameter, names the app: the parameter has been moved from by then. That
// relies on program being declared before app.
Parser::Parser(std::string program, const std::string& description)
    : program(std::move(program)), app(std::make_unique<CLI::App>(description, this->program)) {
    commands.push_back(std::unique_ptr<Command>(new Command(*this, *app)));
}

// Defaulted here because the header only declares CLI::App, and deleting one needs its full type.
Parser::~Parser() = default;

std::string Parser::UnknownSubcommand(int argc, const char* const* argv) const {
    // Walks the words that name subcommands; the first that names none, where one is expected.
    const CLI::App* at = app.get();
    for (int i = 1; i < argc && at; ++i) {
        const std::string word = argv[i];
        // A filter that accepts all lists the declared subcommands; without one CLI11 returns just
        // those parsed.
        const auto subs = at->get_subcommands([](const CLI::App*) { return true; });
        // No subcommands at this level, or an option whose value may follow: the walk stops and
        // CLI11's own message is used.
        if (subs.empty() || word.empty() || word[0] == '-') return {};
        const CLI::App* next = nullptr;
        for (const CLI::App* sub : subs)
            if (sub->get_name() == word) next = sub;
        if (!next) {
            std::string names;
            for (const CLI::App* sub : subs) names += (names.empty() ? "" : ", ") + sub->get_name();
            return "unknown command \"" + word + "\" (one of: " + names + ")";
        }
        at = next;
    }
    return {};
}

std::optional<int> Parser::Parse(int argc, const char* const* argv, std::string& error, std::string& help) {
    try {
        app->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::CallForHelp& e) {
        // Both help types derive from ParseError, so they must be caught before it. The streams
        // collect what exit would otherwise print.
        std::ostringstream out, err;
        const int code = app->exit(e, out, err);
        help = out.str();
        return code;
    } catch (const CLI::CallForAllHelp& e) {
        std::ostringstream out, err;
        const int code = app->exit(e, out, err);
        help = out.str();
        return code;
    } catch (const CLI::ParseError& e) {
        // Looked up only after parsing has failed; when it finds a word that names no command, its
        // message replaces CLI11's.
        const std::string unknown = UnknownSubcommand(argc, argv);
        error = program + ": " + OneLine(unknown.empty() ? e.what() : unknown);
        return EXIT_USAGE;
    }
}

std::optional<int> Parser::Parse(int argc, const char* const* argv) {
    std::string error, help;
    auto code = Parse(argc, argv, error, help);
    if (!help.empty()) std::cout << help;
    if (!error.empty()) std::cerr << error << "\n";
    return code;
}

} // namespace Platform::Cli
