/*
 * Builds feed posts and names their fields for the archive. The full constructor fills a new post
 * with drawn values, SetPollData may then turn it into a poll, and Visit covers both kinds with
 * the same fields, so a plain post carries empty poll options.
 */
#include "engine/text/feed/PersonaMessage.h"

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"
#include "platform/system/Clock.h"

namespace VexoEngine20 {

void PersonaMessage::Visit(Platform::Archive& a) {
    a.Field("Id", Id);
    a.Field("AuthorId", AuthorId);
    a.Field("Author", Author);
    a.Field("Content", Content);
    a.Field("Priority", Priority);
    a.Field("GamescoreId", GamescoreId);
    a.Field("HasTreskoArticle", HasTreskoArticle);
    a.Field("Likes", Likes);
    a.Field("IsPoll", IsPoll);
    a.Field("PollOption1", PollOption1);
    a.Field("PollOption1Votes", PollOption1Votes);
    a.Field("PollOption2", PollOption2);
    a.Field("PollOption2Votes", PollOption2Votes);
    a.Field("PostingDate", PostingDate);
    a.Field("AuthorType", AuthorType);
}

PersonaMessage::PersonaMessage(std::string authorId, std::string author, std::string content, std::string gameScoreId,
                               int32_t priority)
    : Id(RandomExtension::GenerateShortId()), AuthorId(std::move(authorId)), Author(std::move(author)),
      Content(std::move(content)), Priority(priority), GamescoreId(std::move(gameScoreId)) {
    // Tests the member because the parameter was already moved from in the initialiser list. A
    // non-empty game id gives true, an empty one false.
    HasTreskoArticle = !GamescoreId.empty();
    Likes = RandomExtension::RollGaussianD100();
    PostingDate = Platform::GetClock().LocalNow();
}

void PersonaMessage::SetPollData(const std::string& choice1, const std::string& choice2) {
    IsPoll = true;
    PollOption1 = choice1;
    PollOption2 = choice2;
    PollOption1Votes = RandomExtension::RollGaussianD100();
    PollOption2Votes = RandomExtension::RollGaussianD100();
    // The counts are drawn separately, so equal choices could differ. With draws of 48 and 55,
    // both end at 55.
    if (choice1 == choice2) PollOption1Votes = PollOption2Votes;
}

std::string PersonaMessage::ToString() const {
    return Id + " from " + Author + " with article: " + (HasTreskoArticle ? "True" : "False") + "/ " + Content;
}

} // namespace VexoEngine20
