#pragma once
// The documents `vexo-sim baseball season` takes from outside: a custom roster (--roster FILE)
// that a new league is started from, and a list of names (--names FILE) applied to the league.
// Each is read and checked whole first: a refused document stops the run with every entry at
// fault and changes nothing.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace VexoEngine20 {
class BaseballCustomRoster;
class ImportData;
class ScenarioMetadatas;
}

namespace VexoSim {

// The custom roster of the file, read and checked whole.
std::shared_ptr<const VexoEngine20::BaseballCustomRoster> ReadRosterFile(const std::string& file);
// The scenario a league from a custom roster is started in: a modded one with no roster of its
// own, so that the new-season generator plays the user's.
inline constexpr const char CUSTOM_ROSTER_SCENARIO_ID[] = "vexo-sim-custom-roster";
std::shared_ptr<const VexoEngine20::ScenarioMetadatas> CustomRosterScenarios();
// Reads and checks the names file (against the game's logos and the profile's bought ones).
std::shared_ptr<const VexoEngine20::ImportData> ReadNamesFile(const std::string& file);
// The read names applied to the current league (the facade's import, which saves the league).
void ImportNames(const VexoEngine20::ImportData& names);
// Both in one go, for a league already open.
void ImportNamesFile(const std::string& file);

// The text of a document of at most maxBytes; a missing, unreadable or larger file is an error
// naming it.
std::string ReadDocument(const std::string& file, std::size_t maxBytes);

} // namespace VexoSim
