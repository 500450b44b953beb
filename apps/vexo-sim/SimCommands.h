#pragma once
// vexo-sim's command line, in one place: the commands every sport registers and the options they
// take, on the programs' shared command line (platform/cli).
//
// A sport adds its commands in one function, Register<Sport>(Commands&), listed in main.cpp:
//     void RegisterHockey(Commands& commands) {
//         auto options = std::make_shared<GamesOptions>();
//         commands.Add("hockey", "games", "Plays generated teams' games and sums them up",
//                      [options] { return RunHockeyGames(*options); })
//             .Count(options->count)
//             .Seed(options->seed);
//     }
#include <cstdint>
#include <functional>
#include <optional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Cli {
class Command;
}

namespace VexoSim {

inline constexpr int EXIT_DONE = 0;
inline constexpr int EXIT_BAD_DATA = 1;
inline constexpr int EXIT_BAD_ARGUMENTS = 2;

// What a sport's "games" command reads.
struct GamesOptions {
    int count = 0;
    uint64_t seed = 1;
    bool commentary = false;
};

// One "vexo-sim <sport> <name>" command and its options. The values are written by the parser and
// must outlive it (keep them in a shared_ptr the run function holds).
class Command {
public:
    explicit Command(Platform::Cli::Command& command) : command(&command) {}
    // --count N (or another name): required, 1 to 10,000,000.
    Command& Count(int& count, const std::string& name = "--count", const std::string& description = "Number of games");
    // --seed S: 0 to 2^63-1; anything else is refused (exit 2, one line naming the flag).
    Command& Seed(uint64_t& seed, bool required = false);
    // --seed S, remembering whether it was given.
    Command& Seed(std::optional<uint64_t>& seed);
    // An option that takes one of the listed words.
    Command& Choice(const std::string& name, std::string& value, const std::vector<std::string>& allowed,
                    const std::string& description);
    Command& Flag(const std::string& name, bool& value, const std::string& description);
    // A whole number in min..max (the help and an error say so).
    Command& Option(const std::string& name, int& value, int min, int max, const std::string& description);
    Command& Option(const std::string& name, std::string& value, const std::string& description);

private:
    Platform::Cli::Command* command;
};

class Commands {
public:
    explicit Commands(Platform::Cli::Command& root) : root(&root) {}
    // Adds "vexo-sim <sport> <name>" (the sport's group on its first command); `run` is called
    // when that command was chosen and returns the exit code.
    Command& Add(const std::string& sport, const std::string& name, const std::string& description,
                 std::function<int()> run);

    // The chosen command's exit code, after parsing.
    int RunChosen() const;

private:
    struct Entry {
        Platform::Cli::Command* parsed;
        std::function<int()> run;
        std::unique_ptr<Command> command;
    };
    Platform::Cli::Command* root;
    std::vector<std::pair<std::string, Platform::Cli::Command*>> sports;
    std::vector<Entry> entries;
};

using SportRegistration = void (*)(Commands&);

// Parses the command line for the registered sports and runs the chosen command: its exit
// code, 0 after --help, 2 (one line on stderr) for a usage error.
int Main(int argc, char** argv, std::initializer_list<SportRegistration> sports);

} // namespace VexoSim
