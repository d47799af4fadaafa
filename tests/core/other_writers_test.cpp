// Passes while other programs write config.cfg: the game, an editor, a second copy of this
// program. Nothing they wrote between the load and the replacement is lost.
#include "core/pass/bind_workflow.h"
#include "core/script/key_table.h"
#include "tests/core/fixed_choices.h"
#include "tests/core/game_folder.h"
#include "tests/core/recording_window_side.h"
#include "tests/core/whole_alias_block.h"

#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <thread>

namespace tastenwerk {
namespace {

using testing::Box;
using testing::CrLfLines;

// A window side whose first replace question lets `meanwhile` run before it is answered, as if
// another program acted while the box was open.
struct MeanwhileWindowSide : testing::RecordingWindowSide {
    std::function<void()> meanwhile;
    bool AskReplace(const std::string& question) override {
        const bool yes = RecordingWindowSide::AskReplace(question);
        if (std::function<void()> step = std::exchange(meanwhile, nullptr)) step();
        return yes;
    }
};

// One copy of the program binding a chat line to `key`, with its own state and windows.
struct Copy {
    Copy(const testing::GameFolder& game, std::string_view key, std::string chat) {
        choices.Folder = game.Folder();
        choices.Mode = 1;
        choices.Chat = std::move(chat);
        choices.Label = std::string(key);
        state.BoundKey = std::string(key);
    }
    void Enter() { EnterScript(state, choices, windows, files); }

    testing::FixedChoices choices;
    MeanwhileWindowSide windows;
    SystemFileSystem files;
    ProgramState state;
};

// The thanks for the chat line `chat` of `key`, and the question about its old bind `old`.
Box Thanks(const std::string& key, const std::string& chat) {
    return testing::ThanksBox(key + " sagt jetzt: " + chat + " (in config.cfg)");
}
Box Asked(const std::string& key, const std::string& old) {
    return testing::QuestionBox(key + " f\u00fchrt jetzt aus: " + old + " (aus config.cfg)");
}

TEST(OtherWriters, ALineWrittenWhileTheQuestionIsOpenIsKept) {
    testing::GameFolder game;
    game.Write("config.cfg", CrLfLines({"bind \"F1\" \"old\""}));
    Copy copy(game, "F1", "neu");
    copy.windows.answers = {true};
    copy.windows.meanwhile = [&] {
        std::thread writer([&] {
            std::ofstream out(game.File("config.cfg"), std::ios::binary | std::ios::app);
            out << "sensitivity 7.5\n";
        });
        writer.join();
    };
    copy.Enter();
    EXPECT_EQ(game.Read("config.cfg"),
              "sensitivity 7.5\n" + CrLfLines({"bind \"F1\" \"say neu\""}));
    EXPECT_EQ(copy.windows.boxes, (std::vector<Box>{Asked("F1", "old"), Thanks("F1", "neu")}));
}

// The second copy runs its whole pass while the first one's question is open; both answer yes.
TEST(OtherWriters, TwoInterleavedPassesKeepBothBinds) {
    testing::GameFolder game;
    game.Write("config.cfg",
               CrLfLines({"bind \"F1\" \"alt eins\"", "name \"x\"", "bind \"F2\" \"alt zwei\""}));
    Copy first(game, "F1", "eins");
    Copy second(game, "F2", "zwei");
    first.windows.answers = {true};
    second.windows.answers = {true};
    first.windows.meanwhile = [&] { second.Enter(); };
    first.Enter();
    EXPECT_EQ(game.Read("config.cfg"),
              CrLfLines({"name \"x\"", "bind \"F2\" \"say zwei\"", "bind \"F1\" \"say eins\""}));
    EXPECT_EQ(first.windows.boxes,
              (std::vector<Box>{Asked("F1", "alt eins"), Thanks("F1", "eins")}));
    EXPECT_EQ(second.windows.boxes,
              (std::vector<Box>{Asked("F2", "alt zwei"), Thanks("F2", "zwei")}));
    EXPECT_FALSE(game.Has("autoexec.cfg"));  // a chat line calls no alias
}

// Two copies replacing at the same moment, again and again: the folder lock lets one read and
// write at a time, so neither replacement is built from a file the other is about to replace.
TEST(OtherWriters, TwoPassesAtOnceNeverLoseEachOthersBind) {
    testing::GameFolder game;
    for (int round = 0; round < 30; ++round) {
        game.Write("config.cfg", CrLfLines({"bind \"F1\" \"alt\"", "bind \"F2\" \"alt\""}));
        Copy first(game, "F1", "eins");
        Copy second(game, "F2", "zwei");
        first.windows.answers = {true};
        second.windows.answers = {true};
        std::thread other([&] { second.Enter(); });
        first.Enter();
        other.join();
        const std::string config = game.Read("config.cfg");
        EXPECT_NE(config.find("bind \"F1\" \"say eins\"\r\n"), std::string::npos) << config;
        EXPECT_NE(config.find("bind \"F2\" \"say zwei\"\r\n"), std::string::npos) << config;
        EXPECT_EQ(config.find("alt"), std::string::npos) << config;
        EXPECT_EQ(first.windows.boxes,
                  (std::vector<Box>{Asked("F1", "alt"), Thanks("F1", "eins")}));
        EXPECT_EQ(second.windows.boxes,
                  (std::vector<Box>{Asked("F2", "alt"), Thanks("F2", "zwei")}));
        EXPECT_FALSE(game.Has("autoexec.cfg"));  // a chat line calls no alias
    }
}

}  // namespace
}  // namespace tastenwerk
