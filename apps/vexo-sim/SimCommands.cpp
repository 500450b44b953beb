#include "SimCommands.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <limits>

namespace VexoSim {
namespace {

constexpr int MAX_COUNT = 10'000'000;

// A seed is a whole number from 0 to 2^63-1, written in decimal digits only (no sign: -1 must not
// wrap to 2^64-1).
std::string CheckSeed(const std::string& text) {
    constexpr uint64_t MAX_SEED = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    const std::string refusal = "seed must be a whole number from 0 to " + std::to_string(MAX_SEED) + ", not " + text;
    if (text.empty() || text.size() > 19) return refusal;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return refusal;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value <= MAX_SEED ? std::string() : refusal;
}

} // namespace

Command& Command::Count(int& count, const std::string& name, const std::string& description) {
    app->add_option(name, count, description)->required()->check(CLI::Range(1, MAX_COUNT));
    return *this;
}

Command& Command::Seed(uint64_t& seed, bool required) {
    auto* option = app->add_option("--seed", seed, "Random seed, 0 to 2^63-1 (same seed, same checksum)")
                       ->check(CLI::Validator(CheckSeed, "SEED"));
    if (required) option->required();
    return *this;
}

Command& Command::Choice(const std::string& name, std::string& value, const std::vector<std::string>& allowed,
                         const std::string& description) {
    app->add_option(name, value, description)->check(CLI::IsMember(allowed));
    return *this;
}

Command& Command::Flag(const std::string& name, bool& value, const std::string& description) {
    app->add_flag(name, value, description);
    return *this;
}

Command& Command::Option(const std::string& name, int& value, const std::string& description) {
    app->add_option(name, value, description);
    return *this;
}

Command& Command::Option(const std::string& name, std::string& value, const std::string& description) {
    app->add_option(name, value, description);
    return *this;
}

Command& Commands::Add(const std::string& sport, const std::string& name, const std::string& description,
                       std::function<int()> run) {
    CLI::App* group = nullptr;
    for (auto* sub : root->get_subcommands({}))
        if (sub->get_name() == sport) group = sub;
    if (!group) {
        group = root->add_subcommand(sport, "The " + sport + " commands");
        group->require_subcommand(1);
    }
    CLI::App* app = group->add_subcommand(name, description);
    entries.push_back({app, std::move(run), std::make_unique<Command>(*app)});
    return *entries.back().command;
}

int Commands::RunChosen() const {
    for (const auto& e : entries)
        if (e.app->parsed()) return e.run();
    return EXIT_BAD_ARGUMENTS;
}

int Main(int argc, char** argv, std::initializer_list<SportRegistration> sports) {
    CLI::App app{"vexo-sim: plays the engine's sport games without a window"};
    app.require_subcommand(1);
    Commands commands(app);
    for (auto registration : sports) registration(commands);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(stderr, "vexo-sim: %s\n", e.what());
        return EXIT_BAD_ARGUMENTS;
    }
    return commands.RunChosen();
}

} // namespace VexoSim
