/*
 * Runs whole command lines through a real parser and checks the exit code, the error, the help
 * text and the variables the options write to. Program binds options to its own fields, and Run
 * turns a list of words into argv and gathers what Parse hands back in an Outcome. No code means
 * the line was accepted and the program may go on; help gives 0 and a bad line gives EXIT_USAGE.
 * Each line gets a fresh parser, so no value is carried over from an earlier parse.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/cli/CommandLine.h"

using Platform::Cli::Parser;

namespace {

struct Outcome {
    std::optional<int> code;
    std::string error;
    std::string help;
};

// A small program: a seed, a bounded count, a text and a subcommand with a required option.
struct Program {
    Parser cli{"prog", "a test program"};
    // Stays empty when --seed is absent or refused, which keeps that apart from a seed of 0.
    std::optional<uint64_t> seed;
    // No test passes 7 for the turns or "unchanged" for the name, so finding them after a parse
    // shows that the option wrote nothing.
    int32_t turns = 7;
    std::string name = "unchanged";
    std::string save;
    bool verbose = false;
    Platform::Cli::Command& play;

    // Members are set up in declaration order, so cli has to stand above play, which refers into
    // it. The options write to this object's fields, so it must stay in place between construction
    // and Run.
    Program() : play(cli.Root().Subcommand("play", "play")) {
        cli.Root().Seed(seed);
        cli.Root().Number("--turns", turns, 1, 100000, "turns to play");
        cli.Root().Text("--name", name, "a name");
        // Required holds only once play is chosen: a line such as "--turns 250" passes without a
        // save folder.
        play.Text("--save", save, "save folder").Required();
        play.Flag("--verbose", verbose, "say more");
    }

    Outcome Run(std::vector<std::string> args) {
        args.insert(args.begin(), "prog");
        std::vector<const char*> argv;
        // The pointers refer into the strings of args, so they are taken after the insert, which
        // may move those strings, and args is left alone until Parse returns.
        for (const auto& a : args) argv.push_back(a.c_str());
        Outcome o;
        o.code = cli.Parse(static_cast<int>(argv.size()), argv.data(), o.error, o.help);
        return o;
    }
};

TEST(CommandLine, SeedsLieInZeroToTwoToTheSixtyThreeMinusOne) {
    struct Case {
        const char* text;
        std::optional<uint64_t> seed; // none: refused
    };
    // 9223372036854775807 is 2^63 - 1, the largest seed. 18446744073709551615 would still fit the
    // uint64_t but is over the limit, and 18446744073709551616 is 2^64, which a wrapping
    // conversion would turn into 0.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"9223372036854775807", 9223372036854775807ull},
        {"9223372036854775808", std::nullopt},
        {"18446744073709551615", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"-5", std::nullopt},
        {"-0x1", std::nullopt},
        {"+5", std::nullopt},
        {"1e3", std::nullopt},
        {"5 ", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        Program p;
        Outcome o = p.Run({"--seed", c.text});
        if (c.seed) {
            EXPECT_FALSE(o.code) << c.text << ": " << o.error;
            EXPECT_EQ(p.seed, c.seed) << c.text;
        } else {
            EXPECT_EQ(o.code, Platform::Cli::EXIT_USAGE) << c.text;
            // A refused text must not leave a partial value behind, such as 1 from "1e3" or 5 from
            // "5 ".
            EXPECT_FALSE(p.seed) << c.text;
            EXPECT_NE(o.error.find("--seed"), std::string::npos) << o.error;
        }
    }
}

TEST(CommandLine, BoundedNumbersStateTheirLimitsAsTheHelpWritesThem) {
    // 0 and 100001 lie just outside the limits, 2147483648 is one more than an int32_t holds, and
    // the twenty nines overflow 64 bits as well. They all get the same message as texts that are
    // not whole numbers.
    for (const char* bad : {"0", "100001", "-1", "2147483648", "99999999999999999999", "1.5", "1e3", "ten"}) {
        Program p;
        Outcome o = p.Run({"--turns", bad});
        EXPECT_EQ(o.code, Platform::Cli::EXIT_USAGE) << bad;
        EXPECT_EQ(p.turns, 7) << bad;
        EXPECT_NE(o.error.find("prog: --turns: must be a whole number in 1..100000, not "), std::string::npos) << o.error;
        EXPECT_EQ(o.error.find('\n'), std::string::npos) << o.error;
    }
    // Only the first element names its type; the others are read as the same kind of pair.
    for (const auto& [text, value] : {std::pair{"1", 1}, {"100000", 100000}, {"250", 250}}) {
        Program p;
        EXPECT_FALSE(p.Run({"--turns", text}).code) << text;
        EXPECT_EQ(p.turns, value);
    }
    Program p;
    Outcome help = p.Run({"--help"});
    // Help sets a code too, so the caller stops, but with success.
    EXPECT_EQ(help.code, 0);
    EXPECT_NE(help.help.find("--turns 1..100000"), std::string::npos) << help.help;
    EXPECT_NE(help.help.find("--seed 0..9223372036854775807"), std::string::npos) << help.help;
}

TEST(CommandLine, UsageErrorsAreOneLineNamingTheFlag) {
    struct Case {
        std::vector<std::string> args;
        const char* named;
    };
    // A required option left out and an option without its value are different mistakes, yet both
    // must name --save.
    const Case cases[] = {
        {{"--no-such-flag"}, "--no-such-flag"},
        {{"play"}, "--save"},
        {{"play", "--save"}, "--save"},
        {{"play", "--save", "d", "--unknown"}, "--unknown"},
        {{"--turns"}, "--turns"},
    };
    for (const auto& c : cases) {
        Program p;
        Outcome o = p.Run(c.args);
        EXPECT_EQ(o.code, Platform::Cli::EXIT_USAGE) << c.named;
        // Searching backwards from position 0 can match only at the very start, so this tests the
        // prefix.
        EXPECT_EQ(o.error.rfind("prog: ", 0), 0u) << o.error;
        EXPECT_NE(o.error.find(c.named), std::string::npos) << o.error;
        EXPECT_EQ(o.error.find('\n'), std::string::npos) << o.error;
        EXPECT_TRUE(o.help.empty());
    }
}

TEST(CommandLine, OptionsNotGivenKeepTheirValuesAndSubcommandsReportTheirChoice) {
    Program p;
    Outcome o = p.Run({"play", "--save", "folder", "--verbose"});
    EXPECT_FALSE(o.code) << o.error;
    EXPECT_TRUE(p.play.Chosen());
    EXPECT_EQ(p.save, "folder");
    EXPECT_TRUE(p.verbose);
    EXPECT_EQ(p.turns, 7);
    EXPECT_EQ(p.name, "unchanged");
    EXPECT_FALSE(p.seed);

    // Without a subcommand play is not chosen, and its required --save is not asked for.
    Program q;
    EXPECT_FALSE(q.Run({"--name", "Ash"}).code);
    EXPECT_FALSE(q.play.Chosen());
    EXPECT_EQ(q.name, "Ash");
}

} // namespace

namespace {

TEST(CommandLine, AChoiceTakesOnlyItsWords) {
    for (const auto& [text, ok] : {std::pair{"SS", true}, {"P", true}, {"ss", false}, {"XX", false}, {"", false}}) {
        Parser cli("prog", "choices");
        std::string position = "C";
        cli.Root().Choice("--position", position, {"P", "C", "SS"}, "a position");
        const char* argv[] = {"prog", "--position", text};
        std::string error, help;
        // argv has exactly three entries and no closing null pointer, so the count must match the
        // array.
        auto code = cli.Parse(3, argv, error, help);
        if (ok) {
            EXPECT_FALSE(code) << text << ": " << error;
            EXPECT_EQ(position, text);
        } else {
            EXPECT_EQ(code, Platform::Cli::EXIT_USAGE) << text;
            // The words appear in the order they were declared, and the refused text is quoted, so
            // even an empty one is visible.
            EXPECT_EQ(error, std::string("prog: --position: must be one of P|C|SS, not \"") + text + "\"");
            EXPECT_EQ(position, "C");
        }
    }
}

// An empty path would quietly mean the default folder; a word that names no command is named; a
// pasted file as a value does not come back whole.
TEST(CommandLine, EmptyTextsUnknownCommandsAndLongValuesGetTheirOwnMessage) {
    // Digits only, so the value is refused for its size and not for a stray character. The message
    // shows the first 80 of the 100000 and then three dots.
    const std::string longValue(100000, '7');
    const struct {
        std::vector<std::string> args;
        std::string expected;
    } cases[] = {
        {{"play", "--save", ""}, "prog: --save: must not be empty"},
        {{"cricket"}, "prog: unknown command \"cricket\" (one of: play)"},
        {{"--seed", longValue}, "prog: --seed: must be a whole number in 0..9223372036854775807, not " + std::string(80, '7') + "..."},
    };
    for (const auto& c : cases) {
        Program p;
        Outcome o = p.Run(c.args);
        EXPECT_EQ(o.code, Platform::Cli::EXIT_USAGE) << c.expected;
        EXPECT_EQ(o.error, c.expected);
    }
}

} // namespace
