/*
 * Builds the command tree, fills in the options and runs the one command that was chosen. Main
 * creates the parser, lets each registration add its commands through Commands::Add, parses, and
 * hands over to RunChosen. Command forwards each option to the platform's command line and returns
 * itself, so a registration can chain its options. All registrations come before Parse, because
 * the parser can only match commands and options it already knows.
 */
#include "SimCommands.h"

#include "platform/cli/CommandLine.h"

namespace VexoSim {
namespace {

constexpr int MAX_COUNT = 10'000'000;

} // namespace

Command& Command::Count(int& count, const std::string& name, const std::string& description) {
    command->Number(name, count, 1, MAX_COUNT, description).Required();
    return *this;
}

Command& Command::Seed(uint64_t& seed, bool required) {
    command->Seed(seed, "Random seed (same seed, same checksum)");
    if (required) command->Required();
    return *this;
}

Command& Command::Seed(std::optional<uint64_t>& seed) {
    command->Seed(seed, "Random seed (same seed, same checksum); a resumed save keeps its own");
    return *this;
}

Command& Command::Choice(const std::string& name, std::string& value, const std::vector<std::string>& allowed,
                         const std::string& description) {
    command->Choice(name, value, allowed, description);
    return *this;
}

Command& Command::Flag(const std::string& name, bool& value, const std::string& description) {
    command->Flag(name, value, description);
    return *this;
}

Command& Command::Option(const std::string& name, int& value, int min, int max, const std::string& description) {
    command->Number(name, value, min, max, description);
    return *this;
}

Command& Command::Option(const std::string& name, std::string& value, const std::string& description) {
    command->Text(name, value, description);
    return *this;
}

Command& Commands::Add(const std::string& sport, const std::string& name, const std::string& description,
                       std::function<int()> run) {
    // The sport's group is looked up first, so that "soccer games" and "soccer season" end up
    // under one "soccer" group instead of declaring it twice.
    Platform::Cli::Command* group = nullptr;
    for (const auto& [groupName, command] : sports)
        if (groupName == sport) group = command;
    if (!group) {
        group = &root->Subcommand(sport, "The " + sport + " commands").RequireSubcommand();
        sports.emplace_back(sport, group);
    }
    Platform::Cli::Command& sub = group->Subcommand(name, description);
    // The wrapper sits behind a unique_ptr so that the reference returned here stays valid when a
    // later Add makes the vector move its entries.
    entries.push_back({&sub, std::move(run), std::make_unique<Command>(sub)});
    return *entries.back().command;
}

int Commands::RunChosen() const {
    for (const auto& e : entries)
        if (e.parsed->Chosen()) return e.run();
    return EXIT_BAD_ARGUMENTS;
}

int Main(int argc, char** argv, std::initializer_list<SportRegistration> sports) {
    Platform::Cli::Parser cli("vexo-sim", "vexo-sim: plays the engine's sport games without a window");
    cli.Root().RequireSubcommand();
    Commands commands(cli.Root());
    for (auto registration : sports) registration(commands);
    // A code from Parse means the run ends here, as after --help or a usage error; without one a
    // command is run.
    if (auto code = cli.Parse(argc, argv)) return *code;
    return commands.RunChosen();
}

} // namespace VexoSim
