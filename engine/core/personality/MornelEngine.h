#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ListExtensions.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/persons/NpcDeed.h"
#include "engine/core/persons/NpcMemory.h"
#include "engine/core/personality/MornelMetadata.h"
#include "engine/core/personality/NpcPersonnality.h"
#include "platform/serialization/OrderedMap.h"

namespace VexoEngine20 {

class Npc;
class NpcJob;
class NpcMessage;
class ProceduralTextMetadata;

// Keeper of every person's personality, by person id, saved whole under "PREFS_MORNEL_PER".
// Turns game events into deeds, runs each person's daily memory and relationship step, picks
// talk replies by temperament and memory, and hands out jobs. Main thread only.
class MornelEngine {
public:
    static constexpr const char PREFS_MORNEL_PER[] = "PREFS_MORNEL_PER";
    using PersonnalityMap = Platform::OrderedMap<std::string, std::shared_ptr<NpcPersonnality>>;

    static MornelEngine& GetInstance();

    // The configuration; set only through Init. Operations that read it throw std::logic_error
    // while it is missing.
    const std::shared_ptr<const VexoEngine20::MornelMetadata>& MornelMetadata() const { return mornelMetadata; }
    void Init(std::shared_ptr<const VexoEngine20::MornelMetadata> metadatas);

    void SaveMornel();
    void SaveMornel(PersonnalityMap overridingMap);
    void RestartGame() { mapPlayerIdAndPersonnality.reset(); }

    std::shared_ptr<NpcPersonnality> GetNpcPersonnality(const std::string& npcId, bool shouldCreate);
    std::shared_ptr<NpcPersonnality> GetNpcPersonnality(const Npc& player, bool shouldCreate);
    void DeleteNpcPersonnality(const std::string& npcId);
    bool HasPlayerALoveAffair(const Npc& player);

    // The daily step of one person: memories decay, then the relationship step.
    void OnGamePlayed(const Npc& npc, bool isWin);

    // Team events. Team is the league's team type (anything with GetListAllPlayers() giving
    // pointers to persons); they are templates so that this layer needs no league header.
    template <class Team>
    void OnDungeonPlayed(Team& coachTeam, const std::string& dungeonId, bool isWin) {
        NpcDeed deed(isWin ? "Dungeon won" : "Dungeon lost", isWin ? NpcDeed::DeedType::Win : NpcDeed::DeedType::Loss);
        deed.DeedSourceTeamId = dungeonId;
        auto members = coachTeam.GetListAllPlayers();
        for (const auto& m : members) ApplyDeedToPlayer(deed, *m);
        for (const auto& m : members) OnGamePlayed(*m, isWin);
        SaveMornel();
    }

    // Each member's memories are cleared just before its turn, and a won cup is applied to the
    // whole team once per member, as the season end has always done.
    template <class Team>
    void OnSeasonEnded(Team& coachTeam, bool hasWonCup) {
        auto members = coachTeam.GetListAllPlayers();
        for (const auto& m : members) {
            if (auto p = GetNpcPersonnality(m->Id, false)) p->ClearMemories();
            if (hasWonCup) {
                NpcDeed deed("Cup won", NpcDeed::DeedType::CupWon);
                for (const auto& other : members) ApplyDeedToPlayer(deed, *other);
            }
        }
    }

    template <class Team, class Player>
    void OnAwardWon(Team& coachTeam, const Player& awardedPlayer) {
        ApplyDeedToPlayer(NpcDeed("Award won", NpcDeed::DeedType::Awards), awardedPlayer);
        if (RandomExtension::RollD100() > 9) return;
        auto members = coachTeam.GetListAllPlayers();
        decltype(members) others;
        for (const auto& m : members)
            if (m->Id != awardedPlayer.Id) others.push_back(m);
        // A team of one has nobody to be jealous.
        if (others.empty()) return;
        auto other = ListExtensions::Sample(others);
        ApplyDeedToPlayer(NpcDeed("Award to someone else", NpcDeed::DeedType::AwardsToSomeoneElse), *other);
    }

    template <class Team>
    void OnPlayerScoring(Team&, const Npc& player) {
        ApplyDeedToPlayer(NpcDeed("Scoring", NpcDeed::DeedType::Scoring), player);
    }
    template <class Team>
    void OnPlayerHumiliatedByTeam(Team&, const Npc& player, const std::string& secondTeamId) {
        NpcDeed deed("Humiliation", NpcDeed::DeedType::Humiliation);
        deed.DeedSourceTeamId = secondTeamId;
        ApplyDeedToPlayer(deed, player);
    }
    void OnContractSuccess(const Npc& player);
    void OnContractFailure(const Npc& player);

    // Keeps the personalities of the team's players and of minorTeamPlayerIds (the minor team's
    // players), deletes every other one, then ages those of the team's players. Saves nothing.
    template <class Team>
    void OnNewSeasonStarted(Team& coachTeam, const std::vector<std::string>& minorTeamPlayerIds) {
        auto members = coachTeam.GetListAllPlayers();
        std::vector<std::string> teamIds;
        for (const auto& m : members) teamIds.push_back(m->Id);
        KeepOnlyAndAge(teamIds, minorTeamPlayerIds);
    }

    std::shared_ptr<NpcMessage> GetCongratulateReplyMessage(const Npc& player);
    std::shared_ptr<NpcMessage> GetCriticizeReplyMessage(const Npc& player);
    std::shared_ptr<NpcMessage> GetMemoryReplyMessage(const Npc& player, const NpcMemory& memory);
    std::shared_ptr<NpcJob> GenerateJobForNpc(const Npc& npc) const;
    std::shared_ptr<NpcJob> GetJobById(const std::string& id) const;

    // The map as loaded, for tests and tools (null when never loaded).
    const std::optional<PersonnalityMap>& LoadedMap() const { return mapPlayerIdAndPersonnality; }

private:
    MornelEngine() = default;
    PersonnalityMap& GetPersonnalities();
    const VexoEngine20::MornelMetadata& Metadata() const;
    void ApplyDeedToPlayer(const NpcDeed& deed, const Npc& player);
    void KeepOnlyAndAge(const std::vector<std::string>& teamIds, const std::vector<std::string>& minorTeamIds);
    std::shared_ptr<NpcMessage> ReplyByTemperament(const Npc& player,
                                                   const std::vector<std::shared_ptr<NpcMessage>>& replies);

    std::shared_ptr<const VexoEngine20::MornelMetadata> mornelMetadata;
    std::optional<PersonnalityMap> mapPlayerIdAndPersonnality;
};

} // namespace VexoEngine20
