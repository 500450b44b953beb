/*
 * Keeps the inbox templates in one record with a list for each kind of mail. A single table of
 * kind and name pairs is expanded three times with a different macro: here to declare the members,
 * in Visit to archive them and in Validate to check their tokens. A new row therefore reaches all
 * three places without further edits. The name in a row serves as member, archive key and lookup
 * name for the token sets, so its exact spelling, including the mixed List and list prefixes, is
 * part of the data format.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ValidationReport.h"
#include "engine/text/inbox/PostmanMessage.h"

namespace VexoEngine20 {

// The sport inbox templates, read from the resource "Data/postman"; member names are its keys.
// The table below is the record's one list of fields: it declares the members and drives Visit.
#define VEXO_POSTMAN_DATA_FIELDS(X) \
    X(MessageList, ListCupChampionMessages) \
    X(MessageList, ListCupMvpMessages) \
    X(MessageList, listFreeAgencyOpening) \
    X(MessageList, listFreeAgencyTeam) \
    X(MessageList, listFreeAgencyFromWatchlistMessages) \
    X(MessageList, ListBiggestFaSignedMessages) \
    X(MessageList, listAcceptanceMessagesForContractExtension) \
    X(MessageList, listAcceptanceMessagesForFreeAgent) \
    X(RefusalList, listRefusalMessagesForContractExtension) \
    X(RefusalList, listRefusalMessagesForFreeAgent) \
    X(MessageList, listContractExpiringMessages) \
    X(MessageList, listPowerRankingsMessages) \
    X(MessageList, listTradeDeadlineMessages) \
    X(MessageList, listLegendsContestMessage) \
    X(MessageList, listPositionPlayersYearMessage) \
    X(MessageList, listCoachOfTheYearMessages) \
    X(MessageList, listPlayoffsMessages) \
    X(MessageList, listHappyPlayerMessages) \
    X(MessageList, listAngryPlayerMessages) \
    X(MessageList, listHalbrinAwardMessages) \
    X(MessageList, listTavrelAwardMessages) \
    X(MessageList, listMinorTeamBonusMessages) \
    X(MessageList, listTutorialMessages) \
    X(MessageList, listRateAppMessages) \
    X(MessageList, listUniversityBestPlayerMessages) \
    X(MessageList, listUniversitiesRankingMessages) \
    X(MessageList, listPostDraftRankingMessages) \
    X(MessageList, listPostDraftRankingArticles) \
    X(MessageList, listRetiringPlayersMessages) \
    X(MessageList, listHofMessages) \
    X(MessageList, listSoonRetiringPlayerMessages) \
    X(MessageList, listMinorTeamReportMessages) \
    X(MessageList, ListMinorTeamLevelUpMessages) \
    X(MessageList, listLegendsContestCityMessages) \
    X(MessageList, listSpringTrainingBeginningMessages) \
    X(MessageList, listSpringTrainingEndMessages) \
    X(MessageList, listNicknameMessages) \
    X(MessageList, listUniversityBestFriendFiredMessages) \
    X(MessageList, ListInjuryReportMessages) \
    X(MessageList, ListAllStarPreviewMessages) \
    X(MessageList, ListMpMessages) \
    X(MessageList, ListUniversityNudgeMessages) \
    X(MessageList, ListMyUniversityReminderMessages) \
    X(MessageList, ListMyUniversityFiredMessages) \
    X(MessageList, ListYearProjectionMessages) \
    X(MessageList, ListScoutRetiringMessages) \
    X(MessageList, ListScoutOfYearMessages) \
    X(MessageList, ListScoutLevelUpMessages) \
    X(MessageList, ListDraftProjectionMessages) \
    X(MessageList, ListDraftFirstProspectMessages) \
    X(MessageList, ListMinorCoachRetiresMessages) \
    X(MessageList, ListInternationalBestMessages) \
    X(MessageList, ListWorldCupEndMessages) \
    X(MessageList, ListBestPlayerOfAllTimeMessages) \
    X(TextList, listMvpBatterMessages) \
    X(TextList, listMvpPitcherMessages) \
    X(TextList, listCloserPitcherMessages) \
    X(MessageList, listDefenderYearMessages) \
    X(MessageList, listQelCoverMessages) \
    X(MessageList, ListJeuxParisMessages) \
    X(MessageList, ListOmbreliaWinMessages) \
    X(MessageList, ListOmbreliaLossMessages) \
    X(MessageList, ListUnlockedSecretMessages) \
    X(MessageList, ListSuperstarGoalAchieved) \
    X(MessageList, ListCoachRetiresMessages) \
    X(MessageList, ListChangedCoachTeamInCareerMode) \
    X(MessageList, ListNewCoachWelcomeCareerMode) \
    X(MessageList, ListHofNewPlayersMessages) \
    X(MessageList, listDraftBeginningMessages) \
    X(ScoutingList, listDraftScoutingMessages) \
    X(ScoutingList, ListPostDraftScoutingReportPositiveMessages) \
    X(ScoutingList, ListPostDraftScoutingReportNegativeMessages) \
    X(MessageList, listStadiumBeginningMessage) \
    X(MessageList, listStadiumBadPerfsMessage) \
    X(MessageList, listStadiumGoodPerfsMessage) \
    X(MessageList, listStadiumAwardsMessages) \
    X(MessageList, listStadiumExtensionsMessages) \
    X(MessageList, listStadiumHelpMessages) \
    X(MessageList, listStadiumAfterEventMessages) \
    X(MessageList, ListStadiumChefRetiringMessages) \
    X(MessageList, ListStadiumRenewMenuMessages) \
    X(MessageList, ListStadiumSpecialGuestMessages) \
    X(MessageList, listMvpBatterRaceMessages) \
    X(MessageList, listMvpPitcherRaceMessages) \
    X(MessageList, ListPowerContestMessages) \
    X(MessageList, ListPitchingContestMessages) \
    X(MessageList, ListBestPitchersWorldRankingMessages) \
    X(MessageList, ListBestBattersWorldRankingMessages) \
    X(MessageList, ListSoccerGoalYearMessages)

// The kind in a table row must be one of the aliases below, since the macro pastes it in as the
// member's type. Three of them are vectors of shared pointers to a message type, and Validate
// scans these for tokens; TextList holds bare strings, which have no subject or body, and is left
// out of that scan. A new kind built as a vector of shared pointers joins the scan by itself, so
// its element type needs both a body and a subject. Null entries are skipped there. Visit does not
// run Validate, so loading alone checks nothing.
class PostmanData final : public Platform::Record {
    VEXO_RECORD(PostmanData)
    using MessageList = std::vector<std::shared_ptr<PostmanMessage>>;
    using RefusalList = std::vector<std::shared_ptr<PostmanRefusalMessage>>;
    using ScoutingList = std::vector<std::shared_ptr<PostmanDraftScoutingMessage>>;
    using TextList = std::vector<std::string>;

// Each row becomes one member: X(TextList, listMvpBatterMessages) expands to "TextList
// listMvpBatterMessages;", a vector of strings that starts out empty. The aliases have to stand
// above this expansion because the members use them. Renaming a row also changes the key that
// Visit asks the archive for, so the resource must change with it. The helper macro is undefined
// right after use, which keeps it out of the files that include this header.
#define VEXO_DECLARE_FIELD(Kind, Name) Kind Name;
    VEXO_POSTMAN_DATA_FIELDS(VEXO_DECLARE_FIELD)
#undef VEXO_DECLARE_FIELD

    void Visit(Platform::Archive& a) override;

    // Every list holds a template, and every body names only tokens its mail's builder fills.
    void Validate(ValidationReport& report, std::string_view asset) const;
};

} // namespace VexoEngine20
