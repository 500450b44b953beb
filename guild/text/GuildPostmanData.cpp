/*
 * Names, for the archive passed in, the fields of one inbox mail and of the asset that groups the
 * mails by occasion.
 */
#include "guild/text/GuildPostmanData.h"
#include "platform/serialization/Archive.h"

namespace Guild {

void GuildPostmanSample::Visit(Platform::Archive& a) {
    a.Field("Sender", Sender);
    a.Field("Subject", Subject);
    a.Field("Category", Category);
    a.Field("Message", Message);
}

// A list added to the class needs a line here and one in the table in Validate, which checks the
// entries for null.
void GuildPostmanData::Visit(Platform::Archive& a) {
    a.Field("DevTeamSenderName", DevTeamSenderName);
    a.Field("DevTeamAuthorName", DevTeamAuthorName);
    a.Field("ListSeasonEndMessages", ListSeasonEndMessages);
    a.Field("ListDungeonRunRankingsMessages", ListDungeonRunRankingsMessages);
    a.Field("ListNpcTakingHolidayMessages", ListNpcTakingHolidayMessages);
    a.Field("ListNpcJobPromotionMessages", ListNpcJobPromotionMessages);
    a.Field("ListCoachPlayerLevelUpMessages", ListCoachPlayerLevelUpMessages);
}

} // namespace Guild
