#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/inbox/IPostmanEngine.h"
#include "engine/text/inbox/PostmanData.h"

namespace VexoEngine20 {

// Keeps the inbox, saves it after every change and carries the shared sending step. Each game
// type's subclass loads its templates in Init.
class BasePostmanEngine : public IPostmanEngine {
public:
    static inline const std::string PREFS_POSTMAN = "PREFS_POSTMAN";
    static constexpr int MAX_MESSAGES = 200;
    // Mails of the news list shown at most.
    static constexpr int MAX_NEWS_SHOWN = 16;

    static inline const std::string FREE_AGENCY_TAG = "Free agency";
    static inline const std::string CONTRACT_EXTENSION_TAG = "Contract extension";
    static inline const std::string DRAFT_TAG = "Draft";
    static inline const std::string DRAFT_RANKINGS_TAG = "Draft Rankings";
    static inline const std::string MVP_BATTERS_RACE_TAG = "MVP Batters Race";
    static inline const std::string MVP_PITCHERS_RACE_TAG = "MVP Pitchers Race";
    static inline const std::string POWER_RANKINGS_TAG = "Power Rankings";
    static inline const std::string TRADES_TAG = "Trades";
    static inline const std::string LEGENDS_CONTEST_TAG = "Legends Contest";
    static inline const std::string POSITION_PLAYERS_YEAR_TAG = "Position players of the year";
    static inline const std::string DEFENSIVE_PLAYERS_YEAR_TAG = "Defensive players of the year";
    static inline const std::string MINOR_TEAM_TAG = "Minor Team";
    static inline const std::string BALLPARK_TAG = "Ballpark";
    static inline const std::string BALLPARK_AWARDS_TAG = "Ballpark Awards";
    static inline const std::string PLOT_TAG = "The Long Game";
    static inline const std::string RIVALRY_TAG = "The Rivalry";
    static inline const std::string OMBRELIA_TAG = "Visit Ombrelia";
    static inline const std::string RATE_APP_TAG = "Rate the app";
    static inline const std::string CHAT_TAG = "Chat with the dev";
    static inline const std::string UNIVERSITY_TAG = "University";
    static inline const std::string TUTORIAL_TAG = "Welcome";
    static inline const std::string MP_TAG = "Multiplayer mode";
    static inline const std::string SUPERSTAR_TAG = "Superstar";
    static inline const std::string FRONT_OFFICE_TAG = "Front Office";
    static inline const std::string QELMAG_TAG = "QEL mag";
    static inline const std::string SCOUT_TAG = "Scouts";
    static inline const std::string SCOUT_INT_TAG = "Int. Scouts";

    // Sport templates; set by a sport module's Init, none in the guild game.
    std::shared_ptr<PostmanData> postmanData;

    void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::string& tag, bool isNews) override;
    void SendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::string& tag, bool isNews, VerbatimValues values) override;
    MessageList& GetListAllMessages() override;
    MessageList GetListMessagesForInbox(bool isNews) override;
    void DeleteMessage(const std::shared_ptr<PostmanMessage>& message) override;
    void DeleteAllMessages() override;
    void MarkAsRead(const std::shared_ptr<PostmanMessage>& message, bool shouldSave) override;
    void MarkNewsAsRead() override;
    bool HasUnreadMessages(bool isNews) override;
    void CleanInboxForMyPlayerMode(bool doesNotWantToManageStadium) override;

    // Removes every mail of `list` (the same mail objects) with one save.
    void DeleteMessages(const MessageList& list);

protected:
    void SaveMessages();
    // The body is expanded by the shared expander; sender and subject are kept as given.
    void sendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::string& tag, const std::string& tagId, const std::string& senderTeamId,
                            bool isNews);
    void sendGenericMessage(const std::string& sender, const std::string& subject, const std::string& message,
                            const std::string& tag, const std::string& tagId, const std::string& senderTeamId,
                            bool isNews, VerbatimValues& values);

private:
    std::optional<MessageList> listMessages;
};

} // namespace VexoEngine20
