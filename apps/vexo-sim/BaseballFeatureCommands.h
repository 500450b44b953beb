#pragma once
// The baseball career features' commands of vexo-sim, each in its own file:
//   vexo-sim baseball stadium --games N [--seed S]
//   vexo-sim baseball prodigy --seed S [--position POS]
#include <CLI/CLI.hpp>

#include <functional>

namespace VexoSim {

// A subcommand added to its sport's command, and what runs it once parsed (its exit code).
struct FeatureCommand {
    CLI::App* command = nullptr;
    std::function<int()> run;
};

FeatureCommand AddBaseballStadiumCommand(CLI::App& baseball);
FeatureCommand AddBaseballProdigyCommand(CLI::App& baseball);

} // namespace VexoSim
