/*
 * Turns level, position and hand values into display words, which it fetches from the string
 * provider by key on each call. Numeric indexes go through one bounds-checked lookup, so a bad
 * number or a short array gives an empty word instead of an error. Labels for a player object come
 * from callbacks registered beforehand in a shared list, which is asked in order of registration.
 */
#include "engine/core/PlayerUiHelper.h"

#include "engine/core/IStringProvider.h"
#include "engine/core/Strings.h"
#include "platform/system/Format.h"

namespace VexoEngine20 {

namespace {

// Built on first use, so an answer can be registered even while other files' static objects are
// still being initialized. The list has no lock: finish registering before several threads ask for
// labels.
std::vector<PlayerUiHelper::PositionLabelAnswer>& Answers() {
    static std::vector<PlayerUiHelper::PositionLabelAnswer> answers;
    return answers;
}

// The 64-bit index takes both int32_t numbers and the loop positions of GetBatterPositionLabel;
// negatives are rejected before the cast, which would turn them into huge sizes.
std::string At(const std::vector<std::string>& list, int64_t index) {
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)] : std::string();
}

} // namespace

void PlayerUiHelper::RegisterPositionLabelAnswer(PositionLabelAnswer answer) { Answers().push_back(std::move(answer)); }

std::string PlayerUiHelper::GetPlayerPositionLabel(const IStringProvider& provider, const Npc* player) {
    if (!player) return {};
    // The first answer that holds a value wins, even if its text is empty; later ones are then not
    // asked.
    for (const auto& answer : Answers())
        if (auto label = answer(provider, *player)) return *label;
    return {};
}

std::string PlayerUiHelper::GetLevelAndPositionLabel(const std::vector<std::string>& positions,
                                                     const std::vector<std::string>& levels, int32_t level,
                                                     int32_t position, bool isLegendary) {
    // The blank is part of the pattern, so it stays when a word is missing: level 7 of 5 levels
    // with position "Guard" gives " Guard". For a legendary player the level is not looked up.
    return Platform::Format("{0} {1}", isLegendary ? std::string(LEGENDARY_LABEL) : At(levels, level), At(positions, position));
}

std::string PlayerUiHelper::GetLevelAndPositionLabel(const IStringProvider& provider, int32_t level,
                                                     std::string_view positionLabel) {
    return Platform::Format("{0} {1}", At(provider.GetStringArray(LEVELS_KEY), level), std::string(positionLabel));
}

std::string PlayerUiHelper::GetBatterPositionLabel(const IStringProvider& provider, std::string_view positionLetters) {
    const auto acronyms = provider.GetStringArray(BATTER_POSITIONS_ACRONYMS_KEY);
    // The two arrays run in parallel: letters found at index 3 take the name at index 3. The match
    // is exact, including case, and the first of any duplicates counts.
    for (size_t i = 0; i < acronyms.size(); ++i)
        if (acronyms[i] == positionLetters) return At(provider.GetStringArray(BATTER_POSITIONS_KEY), static_cast<int64_t>(i));
    return {};
}

std::string PlayerUiHelper::GetPitcherPositionLabel(const IStringProvider& provider, bool isStarter, bool isCloser) {
    return provider.GetString(isStarter ? STARTER_KEY : isCloser ? CLOSER_KEY : RELIEVER_KEY);
}

std::string PlayerUiHelper::GetProdigyPositionLabel(const IStringProvider& provider, bool isPitcher,
                                                    std::string_view positionLetters) {
    return isPitcher ? provider.GetString(STARTER_KEY) : GetBatterPositionLabel(provider, positionLetters);
}

std::string PlayerUiHelper::GetPositionLabelAt(const IStringProvider& provider, int32_t position) {
    return At(provider.GetStringArray(PLAYER_POSITIONS_KEY), position);
}

std::string PlayerUiHelper::GetPositionAcronymAt(const IStringProvider& provider, int32_t position) {
    return At(provider.GetStringArray(PLAYER_POSITIONS_ACRONYMS_KEY), position);
}

// The switch-hitter flag outranks the hand. Here and in the two acronym methods, any number other
// than HAND_LEFT counts as right, so 0 and 2 give the same word.
std::string PlayerUiHelper::GetHandLabel(const IStringProvider& provider, int32_t hand, bool isSwitchHitter) {
    if (isSwitchHitter) return provider.GetString(SWITCH_HITTER_KEY);
    return provider.GetString(hand == HAND_LEFT ? LEFT_HAND_KEY : RIGHT_HAND_KEY);
}

std::string PlayerUiHelper::GetHandLabelAcronym(const IStringProvider& provider, int32_t hand) {
    return provider.GetString(hand == HAND_LEFT ? LEFT_HAND_PITCHER_KEY : RIGHT_HAND_PITCHER_KEY);
}

std::string PlayerUiHelper::GetHandLabelRegularAcronym(const IStringProvider& provider, int32_t hand) {
    return provider.GetString(hand == HAND_LEFT ? LEFT_HAND_ACRONYM_KEY : RIGHT_HAND_ACRONYM_KEY);
}

std::string PlayerUiHelper::FormatInningsPitcher(double innings) { return Strings::formatInningsPitcher(innings); }

} // namespace VexoEngine20
