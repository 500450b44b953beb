/*
 * Turns career souvenirs into stadium monuments, writes their descriptions and tracks the day each
 * takes to build. BuildSouvenir refuses a souvenir already honoured, draws a set of templates for
 * the monument type, gathers what is known of the entity and passes it to GenerateDescription,
 * then adds the monument to the container's list and saves it. Baseball facts come from a reader
 * shared by the whole program, which must be installed through SetPlayerFactsReader before a build
 * if the text is to include them. Building progress is not counted anywhere: it is the stored end
 * time compared with the device clock.
 */
#include "engine/features/stadium/StadiumSouvenir.h"

#include <string_view>

#include "engine/core/DataContainer.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/proceduraltext/TextReplace.h"
#include "engine/features/achievements/AchievementsEngine.h"
#include "engine/features/stadium/StadiumEngine.h"
#include "engine/league/Season.h"
#include "engine/league/SportsPlayer.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Clock.h"
#include "platform/system/DateTime.h"

namespace VexoEngine20 {

Souvenir::Souvenir() : Id(RandomExtension::GenerateShortId()) {}

void Souvenir::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Type", Type);
    a.Field("Label", Label);
    a.Field("PlayerName", PlayerName);
    a.Field("Year", Year);
}

StadiumSouvenir::StadiumSouvenir() : Id(RandomExtension::GenerateShortId()) {}

// The comparison is strict, so the monument is complete at the very tick of EndBuilding.
bool StadiumSouvenir::IsBuilding() const { return Platform::GetClock().LocalNow().Ticks < EndBuilding.Ticks; }

const char* StadiumSouvenir::SectionName(SouvenirSection section) {
    switch (section) {
    case SouvenirSection::Outdoor: return "Outdoor";
    case SouvenirSection::MainEntrance: return "MainEntrance";
    case SouvenirSection::LeftField: return "LeftField";
    case SouvenirSection::CenterField: return "CenterField";
    case SouvenirSection::RightField: return "RightField";
    }
    // Reached only by a value outside the enumeration. The section token in a description is then
    // replaced with nothing.
    return "";
}

// EndBuilding is stored so that building time goes on while the game is closed, and
// SourceSouvenirId so that BuildSouvenir can still spot duplicates after a load.
void StadiumSouvenir::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("Section", Section);
    a.Field("SouvenirType", SouvenirType);
    a.Field("MonumentType", MonumentType);
    a.Field("Rarity", Rarity);
    a.Field("EntityId", EntityId);
    a.Field("EntityName", EntityName);
    a.Field("Description", Description);
    a.Field("EndBuilding", EndBuilding);
    a.Field("Year", Year);
    a.Field("SourceSouvenirId", SourceSouvenirId);
}

void SouvenirMetadata::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("Label", Label);
    a.Field("Color", Color);
    a.Field("Image", Image);
    a.Field("Price", Price);
    a.Field("ListCompatibleTypes", ListCompatibleTypes);
}

namespace {

// The first non-empty part before `marker`, ended with a full stop.
std::string CutBefore(const std::string& text, std::string_view marker) {
    // Skips empty parts, so a text that opens with the marker still gives something: with the
    // marker "<p>", "<p>A<p>B" yields "A.". A text without the marker is returned whole with a
    // full stop, and one with no content yields just ".".
    size_t from = 0;
    while (from <= text.size()) {
        const size_t at = text.find(marker, from);
        const std::string part = text.substr(from, at == std::string::npos ? std::string::npos : at - from);
        if (!part.empty()) return part + ".";
        if (at == std::string::npos) break;
        // Steps past the marker. If the text ends there, from equals its size, where substr is
        // still valid and gives an empty part, so the loop ends.
        from = at + marker.size();
    }
    return ".";
}

} // namespace

// The order of steps matters: the template is filled and cut first, player sections are added
// next, and leftover markers and alternatives are settled on the complete text.
std::string SouvenirTextMetadata::GenerateDescription(const IStringProvider* stringProvider, const StadiumSouvenir& souvenir,
                                                      const std::string& entityName,
                                                      StadiumSouvenir::SouvenirSection section, const Entity& entity) const {
    (void)stringProvider;
    using Type = Souvenir::SouvenirType;
    std::string text = ListExtensions::Sample(Descriptions);
    text = TextReplace::ReplaceAll(text, NAME_TOKEN, entityName);
    text = TextReplace::ReplaceAll(text, SECTION_TOKEN, StadiumSouvenir::SectionName(section));
    // For these two types only the first part of the template is kept. Other types keep all parts,
    // and the markers are removed near the end.
    if (text.find(PART_TOKEN) != std::string::npos && (souvenir.SouvenirType == Type::ROY || souvenir.SouvenirType == Type::CUP))
        text = CutBefore(text, PART_TOKEN);
    if (entity.IsPlayer) {
        // Runs before any section is added, so the nickname appears only beside names from the
        // template: "Sam" with nickname "Ace" becomes "Sam aka Ace". An empty entity name is
        // skipped because there would be nothing to search for.
        if (!entity.Nickname.empty() && !entityName.empty())
            text = TextReplace::ReplaceAll(text, entityName, entityName + " aka " + entity.Nickname);
        if (entity.HasBaseballFacts) {
            const PlayerFacts& f = entity.Facts;
            // Done before the sections are added, because POSITION is also the start of the
            // POSITIONYEAR token they may carry.
            text = TextReplace::ReplaceAll(text, POSITION_TOKEN, f.PositionLabel);
            // The appended section tells the All-Star count, so the template's token goes either way.
            text = TextReplace::ReplaceAll(text, ALL_STAR_TOKEN, "");
            if (f.AllStarTitles > 0)
                text += " " + TextReplace::ReplaceAll(ListExtensions::Sample(ListAllStarSections), ALL_STAR_COUNT_TOKEN,
                                                      std::to_string(f.AllStarTitles));
            if (f.IsMvp) text += " " + ListExtensions::Sample(ListMvpSections);
            // The combined sentence needs both counts, so a batter with position titles but no
            // defender titles gets none of it.
            if (f.IsBatter && f.PositionYearTitles > 0 && f.DefenderYearTitles > 0) {
                std::string section = ListExtensions::Sample(ListPlayerAndDefenderYearSections);
                section = TextReplace::ReplaceAll(section, POSITION_YEAR_TOKEN, std::to_string(f.PositionYearTitles));
                section = TextReplace::ReplaceAll(section, DEFENDER_TOKEN, std::to_string(f.DefenderYearTitles));
                text += " " + section;
            }
        }
        // The added sections can hold the name token too, and they missed the first replacement.
        text = TextReplace::ReplaceAll(text, NAME_TOKEN, entityName);
        text = BaseProceduralTextEngine::ReplaceGenderTexts(text, entity.GenderArticle, entity.GenderOwning,
                                                            entity.GenderQualifier);
    }
    // A coach has no position label, so the word itself is put in. This must precede the cut
    // below, which would otherwise shorten the text at the token.
    if (souvenir.SouvenirType == Type::COTY) text = TextReplace::ReplaceAll(text, POSITION_TOKEN, "coach");
    // The token is still there when no facts supplied a position, as for a player without baseball
    // facts. The text is then cut at the token so that it never shows.
    if (text.find(POSITION_TOKEN) != std::string::npos) text = CutBefore(text, POSITION_TOKEN);
    text = TextReplace::ReplaceAll(text, PART_TOKEN, "");
    auto& container = DataContainer::Instance();
    // Alternatives are chosen last so that those in the added sections are resolved as well. A
    // temporary engine does the work when the container has none.
    if (container.ProceduralTextEngine) text = container.ProceduralTextEngine->ReplaceAlternativeTexts(text, '|');
    else text = BaseProceduralTextEngine().ReplaceAlternativeTexts(text, '|');
    return text;
}

void SouvenirTextMetadata::Visit(Platform::Archive& a) {
    a.Field("Type", Type);
    a.Field("Descriptions", Descriptions);
    a.Field("ListAllStarSections", ListAllStarSections);
    a.Field("ListMvpSections", ListMvpSections);
    a.Field("ListPlayerYearSections", ListPlayerYearSections);
    a.Field("ListDefenderYearSections", ListDefenderYearSections);
    a.Field("ListPlayerAndDefenderYearSections", ListPlayerAndDefenderYearSections);
}

// --- The stadium engine's monuments ---

namespace {

// Held inside a function so that it is constructed on first use and can be set at any point of
// start-up. Until then it is empty, which BuildSouvenir tests before calling it.
StadiumEngine::PlayerFactsReader& FactsReader() {
    static StadiumEngine::PlayerFactsReader reader;
    return reader;
}

// 24 hours is 86,400 seconds, converted to clock ticks. It is both the building time and the
// longest remaining time GetCurrentlyBuildingSouvenir accepts.
constexpr int64_t BUILD_TICKS = 24 * 3600 * Platform::DateTime::TICKS_PER_SECOND;

} // namespace

void StadiumEngine::SetPlayerFactsReader(PlayerFactsReader reader) { FactsReader() = std::move(reader); }

// The returned vector is new, but its monuments are shared with the container: changing one
// changes the stored monument.
std::vector<std::shared_ptr<StadiumSouvenir>> StadiumEngine::GetListSouvenirsBySection(StadiumSouvenir::SouvenirSection section) {
    std::vector<std::shared_ptr<StadiumSouvenir>> out;
    for (const auto& s : StadiumContainer->GetListSouvenirs())
        if (s->Section == section) out.push_back(s);
    return out;
}

std::shared_ptr<StadiumSouvenir> StadiumEngine::GetCurrentlyBuildingSouvenir() {
    const auto now = Platform::GetClock().LocalNow();
    // Returns the first unfinished monument in list order, or null. An end time three days ahead
    // is pulled back to one day from now, so that monument still counts as building.
    for (const auto& s : StadiumContainer->GetListSouvenirs()) {
        // A device clock set back must not leave a monument building for longer than a day from now.
        if (s->EndBuilding.Ticks - now.Ticks > BUILD_TICKS) s->EndBuilding = now.AddTicks(BUILD_TICKS);
        if (s->IsBuilding()) return s;
    }
    return nullptr;
}

std::shared_ptr<StadiumSouvenir> StadiumEngine::BuildSouvenir(Season* season, const IStringProvider* stringProvider,
                                                              const Souvenir& souvenir,
                                                              StadiumSouvenir::SouvenirSection section,
                                                              StadiumSouvenir::SouvenirMonumentType type,
                                                              const std::string& entityId, const std::string& entityName,
                                                              SportsPlayer* player) {
    // A reference, so the push_back below changes the container's own list.
    auto& list = StadiumContainer->GetListSouvenirs();
    // One souvenir gives at most one monument. A souvenir with an empty id skips the test;
    // otherwise it would match monuments that have no source id.
    for (const auto& s : list)
        if (!souvenir.Id.empty() && s->SourceSouvenirId == souvenir.Id) return nullptr;
    const auto texts = GetStadiumData().GetRandomSouvenirTextMetadataByType(type);
    // Leaves before anything is created or stored, so a type without texts changes nothing.
    if (!texts) return nullptr;
    auto monument = std::make_shared<StadiumSouvenir>();
    monument->Section = section;
    monument->SouvenirType = souvenir.Type;
    monument->MonumentType = type;
    monument->EntityId = entityId;
    monument->EntityName = entityName;
    monument->Year = souvenir.Year;
    monument->SourceSouvenirId = souvenir.Id;
    monument->EndBuilding = Platform::GetClock().LocalNow().AddTicks(BUILD_TICKS);
    SouvenirTextMetadata::Entity entity;
    // Without a player, as for a team or the coach, the entity keeps its defaults and the player
    // steps of the description are skipped.
    if (player) {
        entity.IsPlayer = true;
        entity.Nickname = player->Nickname;
        entity.GenderArticle = player->GetGenderArticle();
        entity.GenderOwning = player->GetGenderOwning();
        entity.GenderQualifier = player->GetGenderQualifier();
        // Facts are optional twice over: no reader may be installed, and the reader may return
        // nothing for this player.
        if (FactsReader())
            if (auto facts = FactsReader()(*player)) {
                entity.HasBaseballFacts = true;
                entity.Facts = *facts;
            }
    }
    // Needs the monument's SouvenirType to be set already, because the description's cuts and
    // coach wording depend on it.
    monument->Description = texts->GenerateDescription(stringProvider, *monument, entityName, section, entity);
    list.push_back(monument);
    StadiumContainer->SaveListSouvenirs();
    // The size includes the monument just added. Every later build at or above the threshold makes
    // the call again, and a null season skips it.
    if (list.size() >= MONUMENTS_FOR_ACHIEVEMENT && season)
        AchievementsEngine::GetInstance().UnlockAchievement(*season, MONUMENTS_ACHIEVEMENT_INDEX, true);
    return monument;
}

std::shared_ptr<StadiumSouvenir> StadiumEngine::GetSouvenirById(const std::string& souvenirId) {
    for (const auto& s : StadiumContainer->GetListSouvenirs())
        if (s->Id == souvenirId) return s;
    return nullptr;
}

void StadiumEngine::DeleteSouvenir(const std::string& souvenirId) {
    // The duplicate test in BuildSouvenir looks only at this list, so removing a monument lets its
    // souvenir be built again. An unknown id removes nothing.
    std::erase_if(StadiumContainer->GetListSouvenirs(), [&](const auto& s) { return s->Id == souvenirId; });
}

} // namespace VexoEngine20
