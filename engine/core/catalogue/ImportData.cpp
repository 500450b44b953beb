/*
 * Reads a user's document of players and teams and returns it only when no check has refused
 * anything. Read works in three stages, each ending in ThrowIfRefused: the byte size before
 * parsing, the entry counts before the entries are walked, then the entries themselves, whose
 * problems are reported together. The logo rules need a TeamData, which supplies the known logos
 * and the locked ones; IsLockedLogo decides the latter. Read changes neither the TeamData nor the
 * parsed entries.
 */
#include "engine/core/catalogue/ImportData.h"

#include <algorithm>
#include <set>

#include "engine/core/catalogue/ImportCheck.h"
#include "engine/core/catalogue/TeamData.h"
#include "platform/serialization/Archive.h"
#include "platform/serialization/Json.h"

namespace VexoEngine20 {

void ImportData::ImportPlayer::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Name", Name);
    a.Field("Avatar", Avatar);
    a.Field("Jersey", Jersey);
}

void ImportData::ImportTeam::Visit(Platform::Archive& a) {
    a.Field("City", City);
    a.Field("Name", Name);
    a.Field("Logo", Logo);
    a.Field("Color", Color);
    a.Field("CustomLogo", CustomLogo);
}

void ImportData::Visit(Platform::Archive& a) {
    a.Field("Version", Version);
    a.Field("ListPlayers", ListPlayers);
    a.Field("ListTeams", ListTeams);
}

// A logo may belong to several entries, and one open holder is enough: with one locked and one
// free entry the result is false. A logo that no entry holds also gives false, so the caller must
// test for unknown logos separately.
bool ImportData::IsLockedLogo(const TeamData& teamData, const std::string& logo, const std::vector<std::string>& unlockedLogos) {
    bool unlocked = false, locked = false;
    for (const auto& n : teamData.listTeamNames) {
        if (!n || n->logo != logo) continue;
        // unlockedLogos is matched against the entry's name, not its logo text.
        if (!n->isLocked || std::find(unlockedLogos.begin(), unlockedLogos.end(), n->name) != unlockedLogos.end()) unlocked = true;
        else locked = true;
    }
    // Cities have no lock here, so a logo used by a city counts as open even if a team name locks
    // it.
    for (const auto& c : teamData.listCities)
        if (c && c->logo == logo) unlocked = true;
    return locked && !unlocked;
}

std::shared_ptr<ImportData> ImportData::Read(std::string_view text, const std::string& document, const TeamData* teamData,
                                             const std::vector<std::string>& unlockedLogos) {
    ImportChecker check;
    // Tested before parsing, so an oversized text costs no parse. The call below surely throws, as
    // a problem was just added.
    if (text.size() > MAX_DOCUMENT_BYTES) {
        check.Refuse("", "", "", "a document of " + std::to_string(text.size()) + " bytes, at most " + std::to_string(MAX_DOCUMENT_BYTES));
        check.ThrowIfRefused(document);
    }
    auto data = Platform::Json::ReadShared<ImportData>(text, document);
    if (data->ListPlayers.size() > MAX_PLAYERS)
        check.Refuse("", "", "ListPlayers", std::to_string(data->ListPlayers.size()) + " entries, at most " + std::to_string(MAX_PLAYERS));
    if (data->ListTeams.size() > MAX_TEAMS)
        check.Refuse("", "", "ListTeams", std::to_string(data->ListTeams.size()) + " entries, at most " + std::to_string(MAX_TEAMS));
    // Stops here so that an overlong list is not walked and does not add a problem for each of its
    // entries.
    check.ThrowIfRefused(document);

    // Stays empty without a TeamData, which is why the logo tests below also ask for teamData.
    std::set<std::string> logos;
    if (teamData) {
        for (const auto& n : teamData->listTeamNames)
            if (n) logos.insert(n->logo);
        for (const auto& c : teamData->listCities)
            if (c) logos.insert(c->logo);
    }
    std::set<std::string> ids;
    for (size_t i = 0; i < data->ListPlayers.size(); ++i) {
        const auto& p = data->ListPlayers[i];
        const std::string at = "ListPlayers[" + std::to_string(i) + "]";
        // Reported by position, since there is no id to name it by; the continue keeps the code
        // below from reading through null.
        if (!p) {
            check.Refuse("", "", at, "an empty entry");
            continue;
        }
        const std::string& who = p->Id;
        if (p->Id.empty()) check.Refuse("", "", at + ".Id", "an empty id matches no player");
        check.CheckLength("", who, "Id", p->Id, MAX_TEXT);
        check.CheckLength("", who, "Name", p->Name, MAX_TEXT);
        check.CheckImageUrl("", who, "Avatar", p->Avatar);
        if (p->Jersey > MAX_JERSEY) check.Refuse("", who, "Jersey", "a jersey number above 99 (" + std::to_string(p->Jersey) + ")");
        // insert reports false for an id already seen, so the first entry passes and each repeat
        // is refused. Empty ids were refused above and are left out, or two of them would also
        // count as the same player.
        if (!p->Id.empty() && !ids.insert(p->Id).second) check.Refuse("", who, "Id", "a second entry for the same player");
    }
    std::set<std::string> cities;
    for (size_t i = 0; i < data->ListTeams.size(); ++i) {
        const auto& t = data->ListTeams[i];
        const std::string at = "ListTeams[" + std::to_string(i) + "]";
        if (!t) {
            check.Refuse("", "", at, "an empty entry");
            continue;
        }
        const std::string& city = t->City;
        if (t->City.empty()) check.Refuse("", "", at + ".City", "an empty city matches no team");
        check.CheckLength(city, "", "City", t->City, MAX_TEXT);
        // Only the length test uses the trimmed copy; the returned data keeps the name as written.
        // An empty or blank name passes, while a single letter between blanks counts as 1 and is
        // refused.
        const std::string name = TrimmedText(t->Name);
        if (!name.empty() && (name.size() < MIN_TEAM_NAME || name.size() > MAX_TEAM_NAME))
            check.Refuse(city, "", "Name", "a team name of " + std::to_string(name.size()) + " characters, 2 to 31 are taken");
        check.CheckLength(city, "", "Logo", t->Logo, MAX_TEXT);
        // A logo text over MAX_TEXT was already refused by CheckLength, so it is not reported
        // again as unknown, which would also copy the long text into the message.
        if (!t->Logo.empty() && teamData && t->Logo.size() <= MAX_TEXT && !logos.count(t->Logo))
            check.Refuse(city, "", "Logo", "\"" + t->Logo + "\" is no logo of the game");
        else if (!t->Logo.empty() && teamData && IsLockedLogo(*teamData, t->Logo, unlockedLogos))
            check.Refuse(city, "", "Logo", "\"" + t->Logo + "\" is a locked logo, not bought yet");
        check.CheckLength(city, "", "Color", t->Color, MAX_TEXT);
        check.CheckImageUrl(city, "", "CustomLogo", t->CustomLogo);
        // Compares city texts exactly, so a different letter case or an extra blank makes another
        // city.
        if (!t->City.empty() && !cities.insert(t->City).second) check.Refuse(city, "", "City", "a second entry for the same city");
    }
    // Last stop: past it, no list entry is null and the ids and cities are non-empty and unique.
    check.ThrowIfRefused(document);
    return data;
}

} // namespace VexoEngine20
