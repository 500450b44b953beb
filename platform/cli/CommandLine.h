#pragma once
// The command line of every program. The parser itself is compiled once, in CommandLine.cpp.
//   Platform::Cli::Parser cli("guild-sim", "The guild game, headless");
//   auto& season = cli.Root().Subcommand("season", "play whole seasons");
//   season.Text("--save", saveDir, "host data folder").Required();
//   season.Seed(seed);
//   season.Number("--seasons", seasons, 1, 10000, "season ends to play");
//   if (auto code = cli.Parse(argc, argv)) return *code;
#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace CLI {
class App;
class Option;
} // namespace CLI

namespace Platform::Cli {

// The exit code of a usage error, shared by every program.
constexpr int EXIT_USAGE = 2;
// Seeds lie in 0..SEED_MAX (2^63-1): what a signed 64-bit field holds.
constexpr uint64_t SEED_MAX = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());

class Parser;

// The program or one of its subcommands. Options bind to the caller's variables, which keep
// their value when the option is not given.
class Command {
public:
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    Command& Subcommand(const std::string& name, const std::string& description);
    // One of the subcommands must be given.
    Command& RequireSubcommand();

    // A text option; a name without a leading dash is a positional argument.
    Command& Text(const std::string& name, std::string& value, const std::string& description);
    Command& Text(const std::string& name, std::optional<std::string>& value, const std::string& description);
    Command& Flag(const std::string& name, bool& value, const std::string& description);
    // A text that must be one of the listed words.
    Command& Choice(const std::string& name, std::string& value, const std::vector<std::string>& allowed,
                    const std::string& description);
    // A whole number in min..max; the help shows "--name min..max" and an error names the same limits.
    Command& Number(const std::string& name, int32_t& value, int32_t min, int32_t max, const std::string& description);
    // The shared --seed option: a whole number in 0..2^63-1.
    Command& Seed(std::optional<uint64_t>& seed, const std::string& description = DEFAULT_SEED_HELP);
    Command& Seed(uint64_t& seed, const std::string& description);
    // The option declared last must be given.
    Command& Required();

    // True when this subcommand was given on the command line.
    bool Chosen() const;

    static constexpr const char* DEFAULT_SEED_HELP = "seed of the random source (default: from the OS)";

private:
    friend class Parser;
    Command(Parser& owner, CLI::App& app) : owner(owner), app(app) {}
    Command& SeedOption(const std::string& description, std::optional<uint64_t>* optionalSeed, uint64_t* seed);

    Parser& owner;
    CLI::App& app;
    CLI::Option* last = nullptr;
};

class Parser {
public:
    // `program` starts every error line ("guild-sim: --turns: ...").
    Parser(std::string program, const std::string& description);
    ~Parser();
    Parser(const Parser&) = delete;
    Parser& operator=(const Parser&) = delete;

    Command& Root() { return *commands.front(); }

    // Nothing when the program goes on; otherwise its exit code: 0 after printing the help,
    // EXIT_USAGE after one line on stderr naming the flag at fault.
    std::optional<int> Parse(int argc, const char* const* argv);
    // The same, with the error line returned instead of printed, and the help to `help`.
    std::optional<int> Parse(int argc, const char* const* argv, std::string& error, std::string& help);

private:
    friend class Command;
    // The error for a word that names no subcommand where one is expected; empty when none does.
    std::string UnknownSubcommand(int argc, const char* const* argv) const;
    std::string program;
    std::unique_ptr<CLI::App> app;
    std::deque<std::unique_ptr<Command>> commands;
};

// The parsing of a bounded whole number and of a seed, as the options do it: the error text
// when `text` is not one (empty when it is).
std::string CheckNumber(std::string_view text, int64_t min, int64_t max, int64_t& value);
std::string CheckSeed(std::string_view text, uint64_t& value);

} // namespace Platform::Cli
