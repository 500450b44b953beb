/*
 * Runs the life of the user's challenges: they are drawn from authored models, gather progress,
 * are claimed for training points and expire. InitData loads the saved list and renews it, and
 * UpdateChallenges renews it again later; renewal drops expired entries and draws new daily and
 * weekly sets when their time has passed. Game events advance the open challenges of one type in
 * memory, and a save writes the whole list. Saves share one lock flag, so a save asked for while
 * another is under way is skipped, and the asynchronous ones go to the save worker with a copy of
 * the list.
 */
#include "engine/features/challenges/ChallengesEngine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/IDataSaver.h"
#include "engine/core/ListExtensions.h"
#include "engine/core/Logger.h"
#include "engine/core/RandomExtension.h"
#include "engine/core/TimeUtils.h"
#include "engine/core/persistence/SaveWorker.h"
#include "engine/core/persistence/SavedState.h"
#include "engine/core/profiles/PlayerProfile.h"
#include "engine/league/SportsTeam.h"
#include "platform/serialization/RecordOps.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {
namespace {

// An already answered future, so a caller can wait on the result in the same way whether or not
// work was queued.
template <class T>
std::shared_future<T> Ready(T value) {
    std::promise<T> p;
    p.set_value(std::move(value));
    return p.get_future().share();
}

std::shared_future<void> Done() {
    std::promise<void> p;
    p.set_value();
    return p.get_future().share();
}

// Carries an exception to the caller's get(), so the methods that return futures report a failure
// there rather than by throwing at the call.
template <class T = void>
std::shared_future<T> Failed(std::exception_ptr e) {
    std::promise<T> p;
    p.set_exception(std::move(e));
    return p.get_future().share();
}

IDataSaver& Saver() {
    auto& saver = DataContainer::Instance().DataSaver;
    if (!saver) throw std::logic_error("ChallengesEngine: no saver in the data container");
    return *saver;
}

// Every " X " (left to right, not overlapping) becomes the target between the same blanks.
std::string FillTarget(const std::string& description, float x) {
    static constexpr std::string_view TOKEN = " X ";
    const std::string replacement = " " + Platform::Format("{0}", x) + " ";
    std::string out;
    size_t from = 0;
    // The search resumes after the token, so inserted text is never scanned again. In " X X " the
    // first match takes the middle blank, and the second X stays as it is.
    for (size_t at = description.find(TOKEN); at != std::string::npos; at = description.find(TOKEN, from)) {
        out.append(description, from, at - from);
        out += replacement;
        from = at + TOKEN.size();
    }
    out.append(description, from, std::string::npos);
    return out;
}

// The models a set may draw: of the pool's flag, never the "accomplish challenges" kind, and no
// multiplayer kind when the save has none.
std::vector<const ChallengeModel*> Pool(const ChallengeModels* models, bool ChallengeModel::*flag, bool isMpDisabled) {
    // The pool holds plain pointers into the model list, so it must not outlive that list or be
    // used after the list is replaced.
    std::vector<const ChallengeModel*> pool;
    if (!models) return pool;
    for (const auto& m : models->ListChallengeModels) {
        if (!m || !(m.get()->*flag) || m->Type == ChallengeType::CHALLENGE_ACCOMPLISHED) continue;
        if (isMpDisabled && m->IsTiedToMp()) continue;
        pool.push_back(m.get());
    }
    return pool;
}

} // namespace

ChallengesEngine& ChallengesEngine::GetInstance() {
    static ChallengesEngine instance;
    return instance;
}

void ChallengesEngine::ResetForTests() {
    ChallengeModels.reset();
    StarterChallengeModels.reset();
    ListChallenges.clear();
    // A new flag object, not a reset of the old one: a save still queued holds the old flag and
    // will clear that one, without unlocking a save begun since.
    isSaveLocked = std::make_shared<std::atomic<bool>>(false);
}

double ChallengesEngine::GetCurrentTimestamp() const { return TimeUtils::GetCurrentTimestamp(); }

// --- Start-up and renewal ---

std::shared_future<void> ChallengesEngine::InitData(std::shared_ptr<const VexoEngine20::ChallengeModels> models,
                                                    std::shared_ptr<const VexoEngine20::ChallengeModels> starterModels) {
    try {
        // The models must be in place before Renew, which draws from them.
        ChallengeModels = std::move(models);
        StarterChallengeModels = std::move(starterModels);
        ChallengeList loaded = LoadSavedState<ChallengeList>(Saver(), PREFS_CHALLENGES, true);
        std::erase(loaded, nullptr); // a damaged entry is dropped, so no caller meets a null
        ListChallenges = std::move(loaded);
        bool changed = false;
        // Renewal at start-up may draw multiplayer kinds; ReplaceMpChallengesIfNeeded can swap
        // them out afterwards.
        return Renew(false, changed);
    } catch (...) {
        return Failed(std::current_exception());
    }
}

std::shared_future<bool> ChallengesEngine::UpdateChallenges(bool isMpDisabled) {
    try {
        bool changed = false;
        std::shared_future<void> saved = Renew(isMpDisabled, changed);
        // The future alone cannot tell whether the list changed, since Renew also returns a
        // finished one when there was nothing to do; hence the separate flag.
        if (!changed) return Ready(false);
        auto result = std::make_shared<std::promise<bool>>();
        std::shared_future<bool> out = result->get_future().share();
        // The answer follows the write: a job queued behind it on the same worker.
        SaveWorker::Run([saved, result] {
            try {
                // Rethrows a failed write, which then becomes this future's error. A save skipped
                // because another was under way counts as done, so true says that the list
                // changed, not that this call wrote it.
                saved.get();
                result->set_value(true);
            } catch (...) {
                result->set_exception(std::current_exception());
            }
        });
        return out;
    } catch (...) {
        return Failed<bool>(std::current_exception());
    }
}

std::shared_future<void> ChallengesEngine::Renew(bool isMpDisabled, bool& changed) {
    changed = false;
    std::shared_ptr<PlayerProfile> profile = DataContainer::Instance().GetPlayer();
    // Without a profile nothing expires and nothing is drawn, because the times of the last draws
    // live there.
    if (!profile) return Done();
    const double now = GetCurrentTimestamp();
    // An unclaimed challenge is lost with its end time.
    changed = std::erase_if(ListChallenges, [now](const auto& c) { return c->EndChallengeTs < now; }) > 0;
    // Zero means no set was ever drawn. Otherwise a full day must have gone by: at exactly one day
    // the old time still holds, and just after it a new set is due.
    if (profile->LastDailyChallengesGen == 0 || now > profile->LastDailyChallengesGen + DAY_DURATION_TS) {
        GenerateDailyChallenges(isMpDisabled);
        changed = true;
    }
    if (profile->LastWeeklyChallengesGen == 0 || profile->LastWeeklyChallengesGen + WEEK_DURATION_TS < now) {
        GenerateWeeklyChallenges(isMpDisabled);
        changed = true;
    }
    if (!changed) return Done();
    // Saved after the generators, which have handed the profile the time of the new draw.
    DataContainer::Instance().SavePlayer();
    return SaveChallenges();
}

std::shared_future<void> ChallengesEngine::InitFirstStarterChallenge() {
    try {
        if (!StarterChallengeModels || StarterChallengeModels->ListChallengeModels.empty()) return Done();
        const auto& first = StarterChallengeModels->ListChallengeModels.front();
        if (!first) return Done();
        // Zero asks for a target drawn from the model's own range.
        GenerateChallengeFromModel(first.get(), false, 0);
        return SaveChallenges();
    } catch (...) {
        return Failed(std::current_exception());
    }
}

// --- Making challenges ---

void ChallengesEngine::GenerateChallengeFromModel(const ChallengeModel* model, bool isDaily, float x) {
    // Callers may pass the result of a starter lookup directly; an unknown id gives null and makes
    // no challenge.
    if (!model) return;
    // Uniform in [min, max) and truncated: integral bounds 3 and 5 give 3 or 4.
    if (x == 0) x = static_cast<float>(std::trunc(RandomExtension::NextDouble(model->XMinValue, model->XMaxValue)));
    const double now = GetCurrentTimestamp();
    auto c = std::make_shared<Challenge>();
    c->Id = RandomExtension::GenerateId();
    c->Title = model->Title;
    c->Description = FillTarget(model->Description, x);
    c->Type = model->Type;
    c->IsDaily = isDaily;
    // A starter challenge made with isDaily false is neither daily nor weekly, so
    // GetStarterChallenges lists it and the other two getters leave it out.
    c->IsWeekly = !isDaily && model->Type != ChallengeType::STARTER;
    c->IsStarter = model->Type == ChallengeType::STARTER;
    c->Progress = 0;
    c->State = ChallengeState::IN_PROGRESS;
    // Everything that is not daily, the starter chain included, lasts a week.
    c->EndChallengeTs = now + (isDaily ? DAY_DURATION_TS : WEEK_DURATION_TS);
    c->ValueToAchieve = x;
    // Target and reward come from the same x: with a factor of 2 and a drawn target of 4, the
    // challenge asks for 4 and pays 8.
    c->RewardValue = model->GetReward(x);
    c->StarterId = model->StarterId;
    ListChallenges.push_back(std::move(c));
}

void ChallengesEngine::GenerateDailyChallenges(bool isMpDisabled) {
    std::vector<const ChallengeModel*> pool = Pool(ChallengeModels.get(), &ChallengeModel::IsDaily, isMpDisabled);
    // Shuffling and then taking the front draws without repeating a pool entry. A pool smaller
    // than the wanted count is used up entirely, and an empty one draws nothing.
    ListExtensions::Shuffle(pool);
    const size_t count = std::min(pool.size(), static_cast<size_t>(CHALLENGES_TO_GENERATE));
    for (size_t i = 0; i < count; ++i) GenerateChallengeFromModel(pool[i], true, 0);
    if (ChallengeModels) {
        // Whatever its daily flag says.
        for (const auto& m : ChallengeModels->ListChallengeModels)
            if (m && m->Type == ChallengeType::CHALLENGE_ACCOMPLISHED) {
                GenerateChallengeFromModel(m.get(), true, CHALLENGES_ACCOMPLISHED_TARGET);
                // One such challenge at most: the first model of that type in the list, added on
                // top of the drawn ones.
                break;
            }
    }
    if (auto profile = DataContainer::Instance().GetPlayer()) profile->OnDailyChallengesGenerated(GetCurrentTimestamp());
}

void ChallengesEngine::GenerateWeeklyChallenges(bool isMpDisabled) {
    // Drawn apart from the daily set, so a model with both flags can appear in both.
    std::vector<const ChallengeModel*> pool = Pool(ChallengeModels.get(), &ChallengeModel::IsWeekly, isMpDisabled);
    ListExtensions::Shuffle(pool);
    const size_t count = std::min(pool.size(), static_cast<size_t>(WEEKLY_CHALLENGES_TO_GENERATE));
    for (size_t i = 0; i < count; ++i) GenerateChallengeFromModel(pool[i], false, 0);
    if (auto profile = DataContainer::Instance().GetPlayer()) profile->OnWeeklyChallengesGenerated(GetCurrentTimestamp());
}

void ChallengesEngine::ReplaceMpChallengesIfNeeded() {
    // Gathered first, because making the replacements appends to ListChallenges, which would
    // invalidate a loop running over it.
    ChallengeList multiplayer;
    for (const auto& c : ListChallenges)
        if (c->IsTiedToMp()) multiplayer.push_back(c);
    if (multiplayer.empty()) return;
    std::vector<const ChallengeModel*> pool;
    if (ChallengeModels)
        for (const auto& m : ChallengeModels->ListChallengeModels)
            if (m && !m->IsTiedToMp() && m->Type != ChallengeType::CHALLENGE_ACCOMPLISHED) pool.push_back(m.get());
    for (const auto& c : multiplayer) {
        std::vector<const ChallengeModel*> sameKind;
        // The daily flag alone decides the match, so a model flagged both daily and weekly stands
        // in for daily challenges here.
        for (const ChallengeModel* m : pool)
            if (m->IsDaily == c->IsDaily) sameKind.push_back(m);
        GenerateChallengeFromModel(ListExtensions::Sample(sameKind), c->IsDaily, 0);
    }
    // The replacements come from a pool without multiplayer types, so this removes the old
    // challenges and leaves the new ones.
    std::erase_if(ListChallenges, [](const auto& c) { return c->IsTiedToMp(); });
    Logger::Log(REPLACING_MP_LOG);
    SaveChallengesSync();
}

std::shared_future<void> ChallengesEngine::ResetChallenges() {
    try {
        // Starter challenges go as well, and the two draws below do not bring them back.
        ListChallenges.clear();
        GenerateDailyChallenges(false);
        GenerateWeeklyChallenges(false);
        DataContainer::Instance().SavePlayer();
        return SaveChallenges();
    } catch (...) {
        return Failed(std::current_exception());
    }
}

// --- Saving ---

void ChallengesEngine::SaveChallengesSync() {
    // The local pointer keeps this flag alive and the same until the end, even if the member is
    // replaced meanwhile.
    std::shared_ptr<std::atomic<bool>> locked = isSaveLocked;
    if (locked->exchange(true)) return; // another save is being written
    // Clears the flag on every way out. Were it left set when Save throws, all later saves would
    // be skipped.
    struct Unlock {
        std::atomic<bool>& flag;
        ~Unlock() { flag = false; }
    } unlock{*locked};
    Saver().Save(PREFS_CHALLENGES, ListChallenges, true);
}

// Reports the outcome through done: null after a write or a skip, the exception after a failed
// write. A failure before the write is under way, such as having no saver, is thrown instead.
void ChallengesEngine::StartSave(std::function<void(std::exception_ptr)> done) {
    std::shared_ptr<std::atomic<bool>> locked = isSaveLocked;
    // Tested when the save is asked for: with one worker taking jobs in turn, a save asked for
    // while another is written would otherwise only wait its turn instead of being skipped.
    if (locked->exchange(true)) {
        // A skipped save is answered too, as the caller's future would otherwise never be
        // fulfilled.
        done(nullptr);
        return;
    }
    try {
        // The job shares ownership of the saver, so it can still write if the container gets
        // another one in the meantime.
        std::shared_ptr<IDataSaver> saver = DataContainer::Instance().DataSaver;
        if (!saver) throw std::logic_error("ChallengesEngine: no saver in the data container");
        // Inside the caller's batch the list lands with the day that changed it, never ahead of it.
        if (saver->IsBatchOpenOnThisThread()) {
            std::exception_ptr error;
            try {
                saver->Save(PREFS_CHALLENGES, ListChallenges, true);
            } catch (...) {
                error = std::current_exception();
            }
            *locked = false;
            done(error);
            return;
        }
        // The worker writes this copy, so the list may change again at once.
        auto copy = std::make_shared<ChallengeList>();
        copy->reserve(ListChallenges.size());
        // The challenges themselves are cloned, not just their pointers: progress is written into
        // the same objects and could change them while the worker reads. No entry may be null
        // here.
        for (const auto& c : ListChallenges) copy->push_back(Platform::DeepClone(*c));
        SaveWorker::Run([saver, copy, locked, done = std::move(done)] {
            // The error is kept until the flag is clear, so done runs with saving open again and
            // gets the failure to pass on.
            std::exception_ptr error;
            try {
                saver->Save(PREFS_CHALLENGES, *copy, true);
            } catch (...) {
                error = std::current_exception();
            }
            *locked = false;
            done(error);
        });
    } catch (...) {
        *locked = false;
        // The flag is released before the exception leaves, or no later save would start.
        // SaveChallenges turns the exception into a failed future.
        throw;
    }
}

std::shared_future<void> ChallengesEngine::SaveChallenges() {
    // Held by shared pointer because the callback is stored in a std::function, which needs a
    // copyable callable, and a promise can only be moved.
    auto written = std::make_shared<std::promise<void>>();
    std::shared_future<void> out = written->get_future().share();
    try {
        StartSave([written](std::exception_ptr error) {
            if (error) written->set_exception(error);
            else written->set_value();
        });
    } catch (...) {
        return Failed(std::current_exception());
    }
    return out;
}

// --- Reading ---

ChallengesEngine::ChallengeList ChallengesEngine::GetDailyChallenges() const {
    // The returned list is new but shares its Challenge objects with ListChallenges, so later
    // progress shows through it.
    ChallengeList out;
    for (const auto& c : ListChallenges)
        if (c->IsDaily) out.push_back(c);
    return out;
}

ChallengesEngine::ChallengeList ChallengesEngine::GetWeeklyChallenges() const {
    ChallengeList out;
    for (const auto& c : ListChallenges)
        if (c->IsWeekly) out.push_back(c);
    return out;
}

ChallengesEngine::ChallengeList ChallengesEngine::GetStarterChallenges() const {
    ChallengeList out;
    for (const auto& c : ListChallenges)
        if (c->IsStarter) out.push_back(c);
    return out;
}

bool ChallengesEngine::HasWaitingChallenges() const {
    return std::any_of(ListChallenges.begin(), ListChallenges.end(),
                       [](const auto& c) { return c->State == ChallengeState::WAITING; });
}

// --- Progress ---

template <class Apply>
void ChallengesEngine::ForOpenChallengesOfType(ChallengeType type, Apply apply) {
    // One time for the whole pass. An expired challenge may still be in the list until the next
    // renewal, but it gains nothing here. The applied function must not add or remove entries, as
    // the loop runs over the list itself.
    const double now = GetCurrentTimestamp();
    for (const auto& c : ListChallenges)
        if (c->Type == type && c->State == ChallengeState::IN_PROGRESS && !c->IsExpired(now)) apply(*c);
}

std::shared_future<void> ChallengesEngine::AddProgressToChallengesOfType(ChallengeType type, float progress,
                                                                         bool shouldSave) {
    try {
        ForOpenChallengesOfType(type, [progress](Challenge& c) { c.AddProgress(progress); });
        // Without shouldSave the change stays in memory until some later save writes the list.
        return shouldSave ? SaveChallenges() : Done();
    } catch (...) {
        return Failed(std::current_exception());
    }
}

std::shared_future<void> ChallengesEngine::SetProgressToChallengesOfType(ChallengeType type, float progress,
                                                                         bool shouldSave) {
    try {
        // Replaces the count instead of adding to it, so an open challenge at 4 that is set to 2
        // goes back to 2.
        ForOpenChallengesOfType(type, [progress](Challenge& c) { c.SetProgress(progress); });
        return shouldSave ? SaveChallenges() : Done();
    } catch (...) {
        return Failed(std::current_exception());
    }
}

void ChallengesEngine::AddPointsScore(int32_t score) {
    // Like the other adders below, this one passes false, so that frequent game events do not each
    // cause a write.
    AddProgressToChallengesOfType(ChallengeType::SCORE_POINTS, static_cast<float>(score), false);
}
void ChallengesEngine::AddHrs(int32_t hrs) { AddProgressToChallengesOfType(ChallengeType::HR, static_cast<float>(hrs), false); }
void ChallengesEngine::AddStrikeouts(int32_t strikeouts) {
    AddProgressToChallengesOfType(ChallengeType::STRIKEOUTS, static_cast<float>(strikeouts), false);
}
void ChallengesEngine::AddCompleteGame() { AddProgressToChallengesOfType(ChallengeType::COMPLETE_GAME, 1, false); }
void ChallengesEngine::AddPassingYards(int32_t yards) {
    AddProgressToChallengesOfType(ChallengeType::PASSING_YARDS, static_cast<float>(yards), false);
}
void ChallengesEngine::AddRushingYards(int32_t yards) {
    AddProgressToChallengesOfType(ChallengeType::RUSHING_YARDS, static_cast<float>(yards), false);
}
void ChallengesEngine::AddThreePointer() { AddProgressToChallengesOfType(ChallengeType::THREE_POINTS, 1, false); }
void ChallengesEngine::AddRebounds() { AddProgressToChallengesOfType(ChallengeType::REBOUNDS, 1, false); }
void ChallengesEngine::AddAssists() { AddProgressToChallengesOfType(ChallengeType::ASSISTS, 1, false); }

// --- Claims and the starter chain ---

std::shared_future<void> ChallengesEngine::FinishChallenge(const std::shared_ptr<Challenge>& challenge,
                                                           SportsTeam& coachTeam, DataContainer::GameType sport) {
    using GameType = DataContainer::GameType;
    // For these two sports the list is written on the calling thread before the method returns;
    // the others go through SaveChallenges.
    const bool onThisThread = sport == GameType::Hockey || sport == GameType::Soccer;
    try {
        // Only an open challenge pays: a second claim of the same one (a double tap) does nothing.
        if (!challenge || std::find(ListChallenges.begin(), ListChallenges.end(), challenge) == ListChallenges.end())
            return Done();
        // Not saved on its own, since the save at the end covers it. A claimed challenge that is
        // itself of this type and already waiting is not advanced, as only those in progress
        // count.
        if (sport == GameType::Baseball && challenge->IsDaily)
            AddProgressToChallengesOfType(ChallengeType::CHALLENGE_ACCOMPLISHED, 1, false);
        if (challenge->Reward == ChallengeReward::TRAINING_POINTS) coachTeam.AddTrainingPoints(challenge->RewardValue);
        // Set before the removal, so whoever still holds the pointer sees that the challenge is
        // closed.
        challenge->State = ChallengeState::COMPLETED;
        std::erase(ListChallenges, challenge);
        if (!onThisThread) return SaveChallenges();
    } catch (...) {
        return Failed(std::current_exception());
    }
    // Outside the try: a failed write here is thrown straight to the caller instead of through the
    // future.
    SaveChallengesSync();
    return Done();
}

std::shared_future<void> ChallengesEngine::AccomplishStarterChallenge(int32_t id) {
    try {
        auto found = std::find_if(ListChallenges.begin(), ListChallenges.end(),
                                  [id](const auto& c) { return c->StarterId == id; });
        // A second call for the same id finds the challenge waiting, or gone once claimed, and
        // stops here, so the next ones in the chain are not made twice.
        if (found == ListChallenges.end() || (*found)->State != ChallengeState::IN_PROGRESS) return Done();
        (*found)->State = ChallengeState::WAITING;
        if (const ChallengeModel* model = StarterChallengeModels ? StarterChallengeModels->GetStarterModel(id) : nullptr) {
            // A copy: making the challenges must not depend on the model list staying put.
            const std::vector<int32_t> unlocked = model->UnlockedChallengeId;
            // Each call appends to ListChallenges and may move its storage, so the iterator found
            // above must not be used from here on; its state was set beforehand for that reason.
            // An empty list of unlocked ids ends this branch of the chain.
            for (int32_t u : unlocked) GenerateChallengeFromModel(StarterChallengeModels->GetStarterModel(u), false, 0);
        }
        return SaveChallenges();
    } catch (...) {
        return Failed(std::current_exception());
    }
}

} // namespace VexoEngine20
