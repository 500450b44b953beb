/*
 * Connects the text layer to the engine core and the league when the program starts. InstallText
 * runs once: it installs core and league, registers the text record types, then stores callbacks
 * in slots those layers own, so they can expand templates, send mail, post to the feed and write
 * the journal without linking to the text code. The callbacks capture nothing. They take the
 * postman or feed as an argument, or look up the shared engine or journal when they run, so
 * installing needs none of these objects to exist yet.
 */
#include "engine/text/Install.h"

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/DataContainer.h"
#include "engine/core/Install.h"
#include "engine/core/personality/PersonalityHooks.h"
#include "engine/league/Install.h"
#include "engine/league/LeagueMessages.h"
#include "engine/text/BaseProceduralTextEngine.h"
#include "engine/text/feed/BasePersonaEngine.h"
#include "engine/text/feed/PersonaData.h"
#include "engine/text/feed/PersonaMessage.h"
#include "engine/text/feed/PersonaSample.h"
#include "engine/text/inbox/DraftMailSlots.h"
#include "engine/text/inbox/PostmanData.h"
#include "engine/league/Season.h"
#include "engine/league/scouting/DraftScout.h"
#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/text/articles/TreskoArticle.h"
#include "engine/text/articles/TreskoData.h"
#include "engine/text/articles/TreskoMagazineData.h"
#include "engine/text/articles/TreskoSample.h"
#include "engine/text/inbox/PostmanMessage.h"
#include "engine/text/journal/Chronicle.h"
#include "engine/text/journal/ChroniclerEngine.h"
#include "platform/serialization/TypeRegistry.h"
#include "platform/system/ResetRegistry.h"

namespace VexoEngine20 {
namespace {

// C++ cannot list a program's types at run time, so the text records are named here by hand. A new
// record type stays unknown to the registry until something registers it.
void RegisterRecords() {
    auto& types = Platform::TypeRegistry::Instance();
    types.Register<PersonaTreskoSample>();
    types.Register<PersonaCommentator>();
    types.Register<PersonaNickname>();
    types.Register<PersonaNicknameCategory>();
    types.Register<PersonaMoundVisitMessage>();
    types.Register<PersonaData>();
    types.Register<PersonaMessage>();
    types.Register<PersonaSample>();
    types.Register<PersonaInterviewSample>();
    types.Register<PersonaStatsSample>();
    types.Register<PersonaSummarySample>();
    types.Register<PersonaTeamSample>();
    types.Register<PostmanData>();
    types.Register<PostmanMessage>();
    types.Register<PostmanRefusalMessage>();
    types.Register<PostmanDraftScoutingMessage>();
    types.Register<Chronicle>();
    types.Register<TreskoArticle>();
    types.Register<TreskoSample>();
    types.Register<TreskoConclusionSample>();
    types.Register<TreskoHitSample>();
    types.Register<TreskoKSample>();
    types.Register<TreskoOutSample>();
    types.Register<TreskoPitcherSample>();
    types.Register<TreskoInterviewSample>();
    types.Register<TreskoMagazineSample>();
    types.Register<TreskoMagazineIssueData>();
    types.Register<TreskoMagazineData>();
    types.Register<TreskoData>();
}

// The engine core cannot build the expander nor reach its word lists and the journal by itself.
void FillCoreSeams() {
    // Each call of the factory builds a fresh expander, which has no word lists until InitMetadata
    // is called on it.
    DataContainer::SetProceduralTextEngineFactory([] { return std::make_shared<BaseProceduralTextEngine>(); });
    // The declared return type turns the expander's mutable pointer into a pointer to const, so
    // the personality code can read the word lists but not change them through it.
    PersonalityHooks::SetTextMetadataSource([]() -> std::shared_ptr<const ProceduralTextMetadata> {
        auto& engine = DataContainer::Instance().ProceduralTextEngine;
        // Null comes back in two cases: no expander exists yet, or it exists but InitMetadata has
        // not run.
        return engine ? engine->ProceduralTextMetadata : nullptr;
    });
    auto& league = LeagueMessages::Slots();
    // This slot calls a static method, so it works even while no expander exists. The three
    // pronoun arguments share one type, so swapping two would still compile and put the wrong
    // words in the text.
    league.ReplaceGenderTexts = [](std::string_view text, std::string_view article, std::string_view owning,
                                   std::string_view qualifier) {
        return BaseProceduralTextEngine::ReplaceGenderTexts(text, article, owning, qualifier);
    };
    league.ReplaceAllProceduralText = [](std::string_view text) {
        // The expander is looked up on each call, so one that is created or replaced after
        // installation is picked up by the next text.
        auto engine = DataContainer::Instance().ProceduralTextEngine;
        // Without an expander the text comes back untouched: "{won|lost}" stays "{won|lost}",
        // braces included.
        return engine ? engine->ReplaceAllProceduralText(text) : std::string(text);
    };
    PersonalityHooks::SetWeddingChronicler([](const std::string& playerId) {
        ChroniclerEngine::GetInstance().AddChronicleForMornel(Chronicle::ChronicleType::MornelWedding,
                                                              playerId);
    });
    // The league's mechanics mail through the inbox.
    league.SendMinorCoachRetireMessage = [](IPostmanEngine& postman, const MinorTeam& minorTeam,
                                            const MinorCoach& coach) { postman.SendMinorCoachRetireMessage(minorTeam, coach); };
    league.SendMinorCoachLevelUpMessage = [](IPostmanEngine& postman, const SportsTeam& playerTeam, MinorTeam& minorTeam) {
        postman.SendMinorCoachLevelUpMessage(playerTeam, minorTeam);
    };
    // One of the draft staff levels up under its own tag; any other scout is an international one.
    league.SendScoutLevelUpMessage = [](IPostmanEngine& postman, const Scout& scout) {
        // Overloads are chosen by static type, so without this cast a DraftScout arriving as a
        // Scout reference would take the general path. The pointer form of the cast gives null for
        // another scout, where the reference form would throw.
        if (const auto* draftScout = dynamic_cast<const DraftScout*>(&scout))
            postman.SendScoutLevelUpMessage(*draftScout);
        else
            postman.SendScoutLevelUpMessage(scout);
    };
    // The metadata travels on as a pointer, so a null reaches the postman. The best-player slot
    // further down filters null itself, because its mail takes a reference.
    league.SendUniversityBestFriendFiredMessage = [](IPostmanEngine& postman, const SportsTeam& coachTeam,
                                                     const UniversityData& university, const UniversityMetadata* metadata) {
        postman.SendUniversityBestFriendFiredMessage(coachTeam, university, metadata);
    };
    // Both lists have the same type, so their order is the one thing that tells them apart; keep
    // first and second in place.
    league.SendUniversityRankingMessages = [](IPostmanEngine& postman, const UniversityMetadatas& metadatas,
                                              const IPostmanEngine::UniversityList& first,
                                              const IPostmanEngine::UniversityList& second) {
        postman.SendUniversityRankingMessages(metadatas, first, second);
    };
    league.SendMyUniversityFiredMessage = [](IPostmanEngine& postman, const SportsTeam& coachTeam,
                                             const UniversityData& university, const UniversityMetadata* metadata) {
        postman.SendMyUniversityFiredMessage(coachTeam, university, metadata);
    };
    // A university missing from the metadata has no name to sign the mail with: no mail.
    league.SendUniversityBestPlayerMessage = [](IPostmanEngine& postman, const UniversityData& university,
                                                const UniversityMetadata* metadata, const SportsPlayer& bestPlayer) {
        // The check must come before the dereference. When it fails the callback simply returns,
        // and the caller gets no sign that nothing was sent.
        if (metadata) postman.SendUniversityBestPlayerMessage(university, *metadata, bestPlayer);
    };
    // And they post to the feed.
    league.AddScoutingRumorMessage = [](BasePersonaEngine& feed, const SportsPlayer& prospect, const SportsTeam* team,
                                        const Scout& scout) { feed.AddScoutingRumorMessage(prospect, team, scout); };
    // Same parameters as the rumor slot above and no cast on the scout: here the caller decides
    // between draft and international by the slot it calls.
    league.AddInternationalScoutingRumorMessage = [](BasePersonaEngine& feed, const SportsPlayer& prospect,
                                                     const SportsTeam* team, const Scout& scout) {
        feed.AddInternationalScoutingRumorMessage(prospect, team, scout);
    };
    league.AddMyUniversityJoinMessage = [](BasePersonaEngine& feed, const SportsTeam& coachTeam,
                                           const UniversityData& university, const UniversityMetadata* metadata) {
        feed.AddMyUniversityJoinMessage(coachTeam, university, metadata);
    };
    league.AddMyUniversityCoachFiredMessage = [](BasePersonaEngine& feed, const SportsTeam& coachTeam,
                                                 const UniversityData& university, const UniversityMetadata* metadata) {
        feed.AddMyUniversityCoachFiredMessage(coachTeam, university, metadata);
    };
    // The league's hall of fame mails its new member through the inbox.
    Season::SetHofMessageSender([](IPostmanEngine& postmanEngine, const SportsTeam& team, SportsPlayer& player) {
        // The player is passed as non-const, so sending this mail may change the player's record.
        postmanEngine.SendHofMessage(team, player);
    });
}

// The journal's restart is hooked up twice, in the platform's reset registry and in the data
// container's Chronicles slot, so a change to one callback belongs in the other too. The journal
// instance is fetched when a reset runs, not while registering.
void RegisterResets() {
    Platform::RegisterReset("ChroniclerEngine", [] { ChroniclerEngine::GetInstance().RestartGame(); });
    DataContainer::SetRestartAnswer(DataContainer::RestartSlot::Chronicles,
                                    [] { ChroniclerEngine::GetInstance().RestartGame(); });
}

} // namespace

// A thread that calls this during the first run waits until that run has finished. If a step
// throws, the error reaches the caller and the flag stays unset, so the next call starts again
// from InstallCore.
void InstallText() {
    static std::once_flag once;
    std::call_once(once, [] {
        // Core and league come first because FillCoreSeams writes into slots that belong to them.
        InstallCore();
        InstallLeague();
        RegisterRecords();
        FillCoreSeams();
        FillDraftMailSlots();
        RegisterResets();
    });
}

} // namespace VexoEngine20
