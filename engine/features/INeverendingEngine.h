/*
 * Declares the calls through which a season drives one sport's story, leaving the behaviour to the
 * implementing class. Init hands over the story data, while the later calls receive the player and
 * teams as arguments. The four calls that can send mail also take the postman engine by reference,
 * so the caller must supply a live one.
 */
#pragma once
#include <cstdint>
#include <memory>

namespace VexoEngine20 {

// Forward declarations are enough here, because the signatures use these types only through
// references and shared pointers.
class NeverendingData;
class SportsTeam;
class PlayerProfile;
class IPostmanEngine;

// The endless-season story of one sport (rival coach, sponsor, chapters across seasons).
// Null team arguments mean "no such team".
class INeverendingEngine {
public:
    // Virtual, so that deleting an implementation through this interface runs the implementation's
    // own destructor too.
    virtual ~INeverendingEngine() = default;
    virtual void Init(std::shared_ptr<NeverendingData> data) = 0;
    virtual void SendBallparkSponsorMessage(const std::shared_ptr<SportsTeam>& team, IPostmanEngine& postmanEngine) = 0;
    // The result is ignored by the callers.
    virtual bool OnSeasonDayPassed(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& team,
                                   const std::shared_ptr<SportsTeam>& rivalTeam, int32_t day, bool isPlayoffs,
                                   IPostmanEngine& postmanEngine) = 0;
    virtual void CreateNewRival(const std::shared_ptr<PlayerProfile>& player, const std::shared_ptr<SportsTeam>& team,
                                const std::shared_ptr<SportsTeam>& rivalTeam, IPostmanEngine& postmanEngine) = 0;
    virtual void OnSeasonFinished(const std::shared_ptr<PlayerProfile>& player,
                                  const std::shared_ptr<SportsTeam>& coachTeam,
                                  const std::shared_ptr<SportsTeam>& rivalTeam, bool hasWonCup,
                                  IPostmanEngine& postmanEngine) = 0;
    virtual bool HasStartedVantrelChapter(const std::shared_ptr<PlayerProfile>& player) = 0;
    virtual void DisableRivalry(const std::shared_ptr<PlayerProfile>& player,
                                const std::shared_ptr<SportsTeam>& rivalTeam) = 0;
};

} // namespace VexoEngine20
