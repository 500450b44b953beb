#pragma once
#include <cstdint>
#include <string>

#include "platform/serialization/Record.h"
#include "platform/system/DateTime.h"

namespace VexoEngine20 {

// One post of the social feed.
class PersonaMessage : public Platform::Record {
    VEXO_RECORD(PersonaMessage)
    enum class AuthorTypes : int32_t { Fan = 0, NpcCoach = 1, Dev = 2, Guild = 3 };

    std::string Id;
    std::string AuthorId;
    std::string Author;
    std::string Content;
    int32_t Priority = 0;
    std::string GamescoreId;
    bool HasTreskoArticle = false;
    int32_t Likes = 0;
    bool IsPoll = false;
    std::string PollOption1;
    int32_t PollOption1Votes = 0;
    std::string PollOption2;
    int32_t PollOption2Votes = 0;
    Platform::DateTime PostingDate;
    AuthorTypes AuthorType = AuthorTypes::Fan;

    // Draws a short id and the likes, and stamps the local time.
    PersonaMessage(std::string authorId, std::string author, std::string content, std::string gameScoreId,
                   int32_t priority);
    // For loading: draws nothing.
    explicit PersonaMessage(Platform::LoadTag) {}

    // Two gaussian vote counts; equal choices show equal counts.
    void SetPollData(const std::string& choice1, const std::string& choice2);
    // Diagnostics only.
    std::string ToString() const;

    void Visit(Platform::Archive& a) override;
};

} // namespace VexoEngine20
