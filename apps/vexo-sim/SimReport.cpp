/*
 * Holds the output helpers the sports' drivers share: a progress bar on stderr, a running
 * checksum, counted nouns, plain text and the city names. The bar goes to stderr so that the
 * figures on stdout stay the same with or without a terminal.
 */
#include "SimReport.h"

#include <unistd.h>

#include <cstdio>

#include "engine/core/Strings.h"
#include "platform/ui/LabelMarkup.h"

namespace VexoSim {

Progress::Progress(int count) : count(count), shown(isatty(STDERR_FILENO) == 1) {}

void Progress::Done(int done) {
    // The last call is drawn even off the step of 50, so a run of 120 shows 50, 100 and 120.
    if (!shown || count <= 0 || (done % 50 != 0 && done != count)) return;
    const int width = 40;
    // Widened before the multiplication so a large count cannot overflow; 150 of 400 gives 150 *
    // 40 / 400 = 15 marks and 25 blanks.
    const int filled = static_cast<int>(static_cast<int64_t>(done) * width / count);
    std::fprintf(stderr, "\r[%s%s] %d/%d", std::string(static_cast<size_t>(filled), '#').c_str(),
                 std::string(static_cast<size_t>(width - filled), ' ').c_str(), done, count);
    if (done == count) std::fprintf(stderr, "\n");
}

void Checksum::Mix(uint64_t v) {
    // Bytes are taken by shifting, not from memory, so the sum does not depend on the machine's
    // byte order.
    for (int i = 0; i < 8; ++i) {
        value ^= (v >> (8 * i)) & 0xffu;
        value *= PRIME;
    }
}

void Checksum::Mix(std::string_view text) {
    for (unsigned char c : text) {
        value ^= c;
        value *= PRIME;
    }
    Mix(static_cast<uint64_t>(text.size()));
}

std::string Checksum::Hex() const {
    // Sixteen digits and the terminating zero.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string Counted(int64_t count, std::string_view noun) {
    return std::to_string(count) + " " + VexoEngine20::Strings::CountedText(noun, static_cast<double>(count));
}

// Read as the game's labels read it, so every escape the text writers emit comes back as typed.
std::string PlainText(std::string_view text) { return Platform::PlainTextOfMarkup(text); }

const std::vector<std::string>& TeamCities() {
    static const std::vector<std::string> cities{
        "Ashbury",     "Bellmoor",     "Calder Point", "Drummond",  "Eastwick",  "Fallowmere", "Glenhaven", "Hollin Bay",
        "Ironvale",    "Juniper Cove", "Kestrel Run",  "Larchmont", "Millbrook", "Northgate",  "Oakhurst",  "Pellham",
        "Quarry Hill", "Rookwood",     "Stonebridge",  "Thornbury", "Umberlea",  "Valecrest",  "Westmarch", "Yarrowfield",
        "Zephyr Lake", "Amberleigh",   "Briar Glen",   "Copperton", "Dunhollow", "Elderwick", "Fernhollow", "Gullhaven"};
    return cities;
}

} // namespace VexoSim
