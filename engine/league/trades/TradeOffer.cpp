/*
 * Builds the two kinds of trade proposal, one paid with players and picks and one paid with money,
 * and gives each a newly generated id. An offer made through the LoadTag constructor gets no
 * generated id; Visit exchanges the id and the other fields with the archive.
 */
#include "engine/league/trades/TradeOffer.h"

#include <utility>

#include "engine/core/RandomExtension.h"
#include "platform/serialization/Archive.h"

namespace VexoEngine20 {
namespace {

// The dash goes before every id but the first, so an empty list gives an empty string.
std::string Joined(const std::vector<std::string>& ids) {
    std::string out;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i) out += '-';
        out += ids[i];
    }
    return out;
}

} // namespace

TradeOffer::TradeOffer(std::string proposingTeamId, std::string secondTeamId, std::vector<std::string> offeredPlayerIds,
                       std::vector<std::string> wantedPlayerIds, bool proposingTeamOffersPick, bool secondTeamOffersPick)
    : id(RandomExtension::GenerateId()), proposingTeamId(std::move(proposingTeamId)), secondTeamId(std::move(secondTeamId)),
      listProposingTeamPlayersId(std::move(offeredPlayerIds)), listWantedPlayersId(std::move(wantedPlayerIds)),
      proposingTeamOffersPick(proposingTeamOffersPick), secondTeamOffersPick(secondTeamOffersPick) {}

// The offered list stays empty and both pick flags stay false, so GetOfferHash yields the wanted
// ids alone.
TradeOffer::TradeOffer(std::string proposingTeamId, std::string secondTeamId, double transferMoney,
                       std::vector<std::string> wantedPlayerIds)
    : id(RandomExtension::GenerateId()), proposingTeamId(std::move(proposingTeamId)), secondTeamId(std::move(secondTeamId)),
      listWantedPlayersId(std::move(wantedPlayerIds)), TransferMoney(transferMoney) {}

// Id order matters, while teams, picks and money do not enter the result.
std::string TradeOffer::GetOfferHash() const { return Joined(listProposingTeamPlayersId) + Joined(listWantedPlayersId); }

void TradeOffer::Visit(Platform::Archive& a) {
    a.Field("id", id);
    a.Field("proposingTeamId", proposingTeamId);
    a.Field("secondTeamId", secondTeamId);
    a.Field("listProposingTeamPlayersId", listProposingTeamPlayersId);
    a.Field("listWantedPlayersId", listWantedPlayersId);
    a.Field("proposingTeamOffersPick", proposingTeamOffersPick);
    a.Field("secondTeamOffersPick", secondTeamOffersPick);
    a.Field("TransferMoney", TransferMoney);
}

} // namespace VexoEngine20
