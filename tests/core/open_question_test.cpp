// What may happen while a question of the pass is open: the game starts from the folder, or
// another program leaves a file so that the game no longer reads it to its end; and the question
// that a write-protected config.cfg asks instead of failing. Real files, a real stand-in process.
#include "core/pass/bind_workflow.h"
#include "core/pass/key_choice.h"
#include "core/script/key_table.h"
#include "tests/core/fixed_choices.h"
#include "tests/core/game_folder.h"
#include "tests/core/recording_window_side.h"
#include "tests/core/running_copy.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tastenwerk {
namespace {

using testing::Box;
using testing::CrLfLines;

// The replace question about the bind of F1 to `command` in `file`.
Box QuestionBox(const std::string& command, const std::string& file) {
    return {Box::Question, std::string(testing::kQuestion) +
                               "\nF1 f\u00fchrt jetzt aus: " + command + " (aus " + file + ")"};
}
// The thanks for the new bind, written in `file`.
Box ThanksBox(const std::string& file) {
    return {Box::Information,
            std::string(testing::kThanks) + "\nF1 sagt jetzt: gg (in " + file + ")"};
}
const std::string kNewBind = "bind \"F1\" \"say gg\"";

std::string UnbindAllQuestion(const std::string& name) {
    return name +
           " l\u00f6scht mit unbindall alle Tastenbelegungen, auch die neue. Soll der Bind "
           "am Ende von " +
           name + " eingetragen werden?";
}

std::string ProtectedQuestion(const std::string& name) {
    return "config.cfg ist schreibgesch\u00fctzt. Soll der Bind am Ende von " + name +
           " eingetragen werden? Das Spiel f\u00fchrt " + name + " nach config.cfg aus.";
}

// A window side whose questions let `meanwhile` run before they are answered, as if the user
// started the game or another program changed a file while the box was open.
struct MeanwhileWindowSide : testing::RecordingWindowSide {
    std::function<void()> meanwhile;
    bool AskReplace(const std::string& question) override {
        if (meanwhile) meanwhile();
        return RecordingWindowSide::AskReplace(question);
    }
};

class OpenQuestionTest : public ::testing::Test {
protected:
    OpenQuestionTest() {
        choices.Folder = game.Folder();
        choices.Mode = 1;
        choices.Chat = "gg";
        choices.Label = std::string(SelectKey(state, *KeyForButton("Button2")));  // F1
    }
    void Enter() { EnterScript(state, choices, windows, files); }

    testing::GameFolder game;
    testing::FixedChoices choices;
    MeanwhileWindowSide windows;
    SystemFileSystem files;
    ProgramState state;
};

// Each question the pass asks before its first change: the game started meanwhile is found
// before anything is written.
TEST_F(OpenQuestionTest, TheGameStartedWhileAQuestionIsOpenEndsThePassBeforeItsFirstChange) {
#ifdef _WIN32
    const std::filesystem::path program = game.Folder() + "/hl.exe";
#else
    const std::filesystem::path program = game.Folder() + "/hl_linux";
#endif
    const Box runs{Box::Information,
                   "Half-Life l\u00e4uft gerade aus diesem Ordner. Beende zuerst das Spiel: es "
                   "schreibt config.cfg beim Beenden neu, und der neue Bind ginge dabei verloren."};
    struct Case {
        const char* name;
        std::string config;
        std::string userconfig;
        Box question;
        bool protect = false;
    };
    const Case cases[] = {
        {"a bind in config.cfg", CrLfLines({"bind \"F1\" \"old\""}), "",
         QuestionBox("old", "config.cfg")},
        {"a bind in userconfig.cfg", CrLfLines({"exec userconfig.cfg"}),
         CrLfLines({"bind \"F1\" \"old\""}), QuestionBox("old", "userconfig.cfg")},
        {"an unbindall in userconfig.cfg",
         CrLfLines({"exec userconfig.cfg"}),
         CrLfLines({"unbindall"}),
         {Box::Question, UnbindAllQuestion("userconfig.cfg")}},
        {"a write-protected config.cfg",
         CrLfLines({"exec userconfig.cfg"}),
         CrLfLines({"x"}),
         {Box::Question, ProtectedQuestion("userconfig.cfg")},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Write("config.cfg", c.config);
        if (!c.userconfig.empty()) game.Write("userconfig.cfg", c.userconfig);
        if (c.protect)
            std::filesystem::permissions(game.File("config.cfg"), std::filesystem::perms(0444));
        std::optional<testing::RunningCopy> running;
        windows.boxes.clear();
        windows.answers = {true};
        windows.meanwhile = [&] { running.emplace(program, game.Folder()); };
        Enter();
        EXPECT_EQ(windows.boxes, (std::vector<Box>{c.question, runs}));
        EXPECT_EQ(game.Read("config.cfg"), c.config);
        if (!c.userconfig.empty()) {
            EXPECT_EQ(game.Read("userconfig.cfg"), c.userconfig);
        }
        EXPECT_FALSE(game.Has("autoexec.cfg"));
        running.reset();
        std::filesystem::remove(program);
        std::filesystem::permissions(game.File("config.cfg"), std::filesystem::perms(0644));
        std::filesystem::remove(game.File("userconfig.cfg"));
    }
    // Without a question the first look is enough: the pass writes at once.
    windows.meanwhile = nullptr;
    game.Write("config.cfg", "");
    Enter();
    EXPECT_EQ(game.Read("config.cfg"), CrLfLines({kNewBind}));
}

// Another program writes a NUL into a file that the pass is about to change while its question
// is open: the game would not read what the pass writes after it, so nothing is written.
TEST_F(OpenQuestionTest, AFileLeftUnreadableWhileAQuestionIsOpenIsRefusedAtTheChange) {
    struct Case {
        const char* name;
        std::string config;
        std::string userconfig;
        std::string changed;  // the file that gets the NUL
        std::string asked;    // the file whose bind is asked about
    };
    const Case cases[] = {
        {"config.cfg, whose bind is asked about", CrLfLines({"bind \"F1\" \"old\""}), "",
         "config.cfg", "config.cfg"},
        {"userconfig.cfg, whose bind is asked about", CrLfLines({"exec userconfig.cfg"}),
         CrLfLines({"bind \"F1\" \"old\""}), "userconfig.cfg", "userconfig.cfg"},
        {"config.cfg, which takes the bind after a question about userconfig.cfg",
         CrLfLines({"exec userconfig.cfg"}), CrLfLines({"bind \"F1\" \"old\""}), "config.cfg",
         "userconfig.cfg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Write("config.cfg", c.config);
        if (!c.userconfig.empty()) game.Write("userconfig.cfg", c.userconfig);
        const std::string withNul = game.Read(c.changed) + std::string("echo a\0b\r\n", 10);
        windows.boxes.clear();
        windows.answers = {true};
        windows.meanwhile = [&] { game.Write(c.changed, withNul); };
        Enter();
        EXPECT_EQ(
            windows.boxes,
            (std::vector<Box>{QuestionBox("old", c.asked),
                              {Box::Error, "Datei " + game.File(c.changed).string() +
                                               " kann das Spiel nicht bis zum Ende lesen."}}));
        EXPECT_EQ(game.Read(c.changed), withNul);
        if (c.changed != "config.cfg") {
            EXPECT_EQ(game.Read("config.cfg"), c.config);
        }
        if (c.changed != "userconfig.cfg" && !c.userconfig.empty()) {
            EXPECT_EQ(game.Read("userconfig.cfg"), c.userconfig);
        }
        EXPECT_FALSE(game.Has("autoexec.cfg"));
        std::filesystem::remove(game.File("userconfig.cfg"));
    }
}

// A write-protected config.cfg that runs userconfig.cfg: the bind may go at the end of
// userconfig.cfg, after every bind there; "&Nein" writes nothing. Where config.cfg runs no
// userconfig.cfg, or binds the key after running it, the failure stays.
TEST_F(OpenQuestionTest, AWriteProtectedConfigOffersTheEndOfUserconfig) {
    struct Case {
        const char* name;
        std::string config;
        std::vector<bool> answers;
        std::vector<Box> boxes;
        std::string userconfigAfter;
    };
    const std::string userconfig = CrLfLines({"bind \"F1\" \"old\"", "echo hallo"});
    const Box question{Box::Question, ProtectedQuestion("userconfig.cfg")};
    const Box denied{Box::Error, "Dateizugriff verweigert."};
    const Case cases[] = {
        {"yes",
         CrLfLines({"bind \"F1\" \"x\"", "exec userconfig.cfg"}),
         {true},
         {question, ThanksBox("userconfig.cfg")},
         userconfig + CrLfLines({kNewBind})},
        {"no",
         CrLfLines({"bind \"F1\" \"x\"", "exec userconfig.cfg"}),
         {false},
         {question},
         userconfig},
        {"exec in another case",
         CrLfLines({"Exec \"UserConfig.cfg\""}),
         {true},
         {question, ThanksBox("userconfig.cfg")},
         userconfig + CrLfLines({kNewBind})},
        {"no exec userconfig.cfg",
         CrLfLines({"bind \"F1\" \"x\""}),
         {true},
         {QuestionBox("old", "userconfig.cfg"), denied},
         userconfig},
        {"a bind of the key after the exec",
         CrLfLines({"exec userconfig.cfg", "bind F1 x"}),
         {true},
         {QuestionBox("old", "userconfig.cfg"), denied},
         userconfig},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game.Write("config.cfg", c.config);
        game.Write("userconfig.cfg", userconfig);
        std::filesystem::permissions(game.File("config.cfg"), std::filesystem::perms(0444));
        windows.boxes.clear();
        windows.answers.assign(c.answers.begin(), c.answers.end());
        Enter();
        EXPECT_EQ(windows.boxes, c.boxes);
        EXPECT_EQ(game.Read("config.cfg"), c.config);
        EXPECT_EQ(game.Read("userconfig.cfg"), c.userconfigAfter);
        // A chat line calls no alias: autoexec.cfg is neither needed nor written.
        EXPECT_FALSE(game.Has("autoexec.cfg"));
        std::filesystem::permissions(game.File("config.cfg"), std::filesystem::perms(0644));
        std::filesystem::remove(game.File("autoexec.cfg"));
        state.AliasesPresent = false;
    }
}

}  // namespace
}  // namespace tastenwerk
