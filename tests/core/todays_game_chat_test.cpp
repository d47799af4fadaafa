// Chat lines in the text of the folder's game: UTF-8 for today's game (SDL2 beside the game's
// program), Windows-1252 for the older game; what others see whole; reading a bind back for the
// tool tips and "Spruch übernehmen". Real files in temporary game folders, through the whole pass.
#include "core/language/key_bind_text.h"
#include "core/language/language.h"
#include "core/pass/bind_take_back.h"
#include "core/pass/bind_workflow.h"
#include "core/pass/key_choice.h"
#include "core/pass/key_picker_binds.h"
#include "core/script/chat_line.h"
#include "core/script/key_table.h"
#include "tests/core/fixed_choices.h"
#include "tests/core/game_folder.h"
#include "tests/core/recording_window_side.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace tastenwerk {
namespace {

using testing::Box;
using testing::CrLfLines;

constexpr GameKind kToday = GameKind::Today;
constexpr GameKind kOlder = GameKind::Older;

// Makes the folder one of today's game: SDL2 beside the game's program.
void MakeTodaysGame(const testing::GameFolder& game) {
    std::ofstream file(std::filesystem::path(game.Folder()) / "SDL2.dll", std::ios::binary);
    ASSERT_TRUE(file.good());
}

std::string Repeat(const std::string& text, int times) {
    std::string all;
    for (int i = 0; i < times; ++i) all += text;
    return all;
}

TEST(ChatCommand, InTheTextOfEachGame) {
    struct Case {
        const char* name;
        std::string text;
        bool team;
        // The command, or the refusal, in today's game and in the older one.
        std::string today;
        std::optional<ChatRefusal> todayRefusal;
        std::string older;
        std::optional<ChatRefusal> olderRefusal;
    };
    const std::string greeting = "Gr\u00fc\u00dfe an alle \u2013 5 \u20ac";
    const Case cases[] = {
        {"umlauts, dash and euro",
         greeting,
         false,
         "say Gr\xC3\xBC\xC3\x9F"
         "e an alle \xE2\x80\x93 5 \xE2\x82\xAC",
         {},
         "say Gr\xFC\xDF"
         "e an alle \x96 5 \x80",
         {}},
        {"beginning with an umlaut",
         "\u00c4rger",
         true,
         "say_team \xC3\x84rger",
         {},
         "",
         ChatRefusal::StartsWithSpecial},
        {"blanks, then an umlaut",
         "  \u00fcber",
         false,
         "say   \xC3\xBC"
         "ber",
         {},
         "",
         ChatRefusal::StartsWithSpecial},
        {"beyond Windows-1252",
         "\u041f\u0440\u0438\u0432\u0435\u0442 \U0001F600",
         false,
         "say \xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x98\x80",
         {},
         "",
         ChatRefusal::UnknownCharacters},
        {"a noncharacter, which today's server refuses", "gg \uFFFF", false, "",
         ChatRefusal::UnknownCharacters, "", ChatRefusal::UnknownCharacters},
        {"104 bytes for everybody",
         std::string(104, 'x'),
         false,
         "say " + std::string(104, 'x'),
         {},
         "say " + std::string(104, 'x'),
         {}},
        {"105 bytes", std::string(105, 'x'), false, "", ChatRefusal::TooLong, "",
         ChatRefusal::TooLong},
        {"88 bytes for the team",
         std::string(88, 'x'),
         true,
         "say_team " + std::string(88, 'x'),
         {},
         "say_team " + std::string(88, 'x'),
         {}},
        {"89 bytes for the team", std::string(89, 'x'), true, "", ChatRefusal::TooLong, "",
         ChatRefusal::TooLong},
        // Counted in the bytes the game gets: two for each umlaut today, one in the older game.
        {"52 umlauts",
         "a" + Repeat("\u00fc", 51) + "b",
         false,
         "say a" + Repeat("\xC3\xBC", 51) + "b",
         {},
         "say a" + std::string(51, '\xFC') + "b",
         {}},
        {"53 umlauts",
         "a" + Repeat("\u00fc", 52) + "b",
         false,
         "",
         ChatRefusal::TooLong,
         "say a" + std::string(52, '\xFC') + "b",
         {}},
        {"the other refusals stay", "a \"b\"", false, "", ChatRefusal::BreaksOut, "",
         ChatRefusal::BreaksOut},
        {"a comment", " // x", false, "", ChatRefusal::Comment, "", ChatRefusal::Comment},
    };
    for (const Case& c : cases) {
        const ChatCommand today = MakeChatCommand(c.text, c.team, kToday);
        EXPECT_EQ(today.Command, c.today) << c.name;
        EXPECT_EQ(today.Refusal, c.todayRefusal) << c.name;
        const ChatCommand older = MakeChatCommand(c.text, c.team, kOlder);
        EXPECT_EQ(older.Command, c.older) << c.name;
        EXPECT_EQ(older.Refusal, c.olderRefusal) << c.name;
    }
}

TEST(ChatCommand, TodaysServerTakesWellFormedUtf8Only) {
    for (const char* text : {"", "gg", "\xC3\xBC", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
                             "\xEF\xBF\xBD", "\xF4\x8F\xBF\xBD"})
        EXPECT_TRUE(ServerTakesAsUtf8(text)) << text;
    for (const char* text : {"\xFC",                      // Windows-1252
                             "\xC3",                      // cut short
                             "\xC0\xAF",                  // overlong
                             "\xED\xA0\x80",              // a surrogate
                             "\xED\xA0\xBD\xED\xB8\x80",  // a surrogate pair, as CESU-8
                             "\xF4\x90\x80\x80",          // above U+10FFFF
                             "\xEF\xBF\xBE",              // U+FFFE
                             "\xEF\xB7\x90",              // U+FDD0
                             "\xF0\x9F\xBF\xBF",          // U+1FFFF
                             "\xF8\x88\x80\x80\x80"})     // five bytes
        EXPECT_FALSE(ServerTakesAsUtf8(text)) << text;
}

// What a chat bind says, as its tool tip tells and "Spruch übernehmen" takes it back, in each game.
TEST(ChatBindReadBack, DecodesAsTheFoldersGameReadsIt) {
    struct Case {
        const char* name;
        std::string command;
        GameKind game;
        std::string tip;
        std::optional<std::string> takenBack;  // nothing: greyed
    };
    const std::string nobody =
        " (der Spruch steht nicht in UTF-8, das Spiel verwirft ihn; \u00fcbernimm ihn und binde "
        "ihn neu)";
    const Case cases[] = {
        {"UTF-8 today", "say Gr\xC3\xBC\xC3\x9F", kToday, "sagt: Gr\u00fc\u00df", "Gr\u00fc\u00df"},
        {"UTF-8 in the older game", "say Gr\xC3\xBC", kOlder, "sagt: Gr\u00c3\u00bc",
         "Gr\u00c3\u00bc"},
        {"Windows-1252 today: said to nobody", "say_team Gr\xFC\xDF", kToday,
         "sagt niemandem: Gr\u00fc\u00df" + nobody, "Gr\u00fc\u00df"},
        {"Windows-1252 in the older game", "say_team Gr\xFC\xDF", kOlder,
         "sagt dem Team: Gr\u00fc\u00df", "Gr\u00fc\u00df"},
        {"an umlaut first today", "say \xC3\x84rger", kToday, "sagt: \u00c4rger", "\u00c4rger"},
        {"an umlaut first in the older game", "say \xC4rger", kOlder, "sagt: rger", "rger"},
        {"a byte above 127 before say today", "\xC4say hi", kToday, "f\u00fchrt aus: \u00c4say hi",
         std::nullopt},
        {"a byte above 127 before say in the older game", "\xC4say hi", kOlder, "sagt: hi", "hi"},
        {"UTF-8 in another command today", "echo \xC3\xBC", kToday, "f\u00fchrt aus: echo \u00fc",
         std::nullopt},
        // The game runs what follows the ';' as a command of its own.
        {"a semicolon", "say hallo;kill", kToday, "sagt: hallo;kill", std::nullopt},
        // A letter and 52 umlauts fit the field of the older game (53 bytes), not today's (105).
        {"a and 52 umlauts today", "say a" + Repeat("\xC3\xBC", 52), kToday,
         "sagt: a" + Repeat("\u00fc", 52), std::nullopt},
        {"a and 52 umlauts in the older game", "say a" + std::string(52, '\xFC'), kOlder,
         "sagt: a" + Repeat("\u00fc", 52), "a" + Repeat("\u00fc", 52)},
        // Read as Windows-1252, the text is measured as it would be bound again.
        {"Windows-1252 today, too long once mended", "say a" + std::string(52, '\xFC'), kToday,
         "sagt niemandem: a" + Repeat("\u00fc", 52) + nobody, std::nullopt},
    };
    for (const Case& c : cases) {
        const KeyBindAtStart bind{true, c.command, "config.cfg"};
        EXPECT_EQ(DescribeKeyBind(bind, German(), c.game), c.tip) << c.name;
        const BindTakeBack back = TakeBack(bind, c.game);
        EXPECT_EQ(back.Chat.has_value(), c.takenBack.has_value()) << c.name;
        if (back.Chat && c.takenBack) {
            EXPECT_EQ(back.Chat->Text, *c.takenBack) << c.name;
        }
    }
    EXPECT_EQ(DescribeKeyBind({true, "say \xFC", "config.cfg"}, English(), kToday),
              "says to nobody: \u00fc (the chat line is not UTF-8, so the game drops it; take it "
              "back and bind it again)");
}

class ChatPassTest : public ::testing::Test {
protected:
    ChatPassTest() {
        choices.Folder = game.Folder();
        choices.Mode = 1;
        choices.Label = std::string(SelectKey(state, *KeyForButton("Button4")));  // F3
    }
    void Enter() { EnterScript(state, choices, windows, files); }

    testing::GameFolder game;
    testing::FixedChoices choices;
    testing::RecordingWindowSide windows;
    SystemFileSystem files;
    ProgramState state;
};

TEST_F(ChatPassTest, TodaysGameGetsUtf8AndTheOlderGameWindows1252) {
    choices.Chat = "Gr\u00fc\u00dfe an alle \u2013 5 \u20ac";
    game.Write("config.cfg", "");
    Enter();
    EXPECT_EQ(game.Read("config.cfg"),
              "bind \"F3\" \"say Gr\xFC\xDF"
              "e an alle \x96 5 \x80\"\r\n");
    MakeTodaysGame(game);
    game.Write("config.cfg", "");
    Enter();
    EXPECT_EQ(game.Read("config.cfg"),
              "bind \"F3\" \"say Gr\xC3\xBC\xC3\x9F"
              "e an alle \xE2\x80\x93 5 \xE2\x82\xAC\"\r\n");
    // An umlaut first: today's game keeps it.
    choices.Chat = "\u00c4rger";
    game.Write("config.cfg", "");
    Enter();
    EXPECT_EQ(game.Read("config.cfg"), "bind \"F3\" \"say \xC3\x84rger\"\r\n");
    // Each thanks says the line as its game reads it.
    const auto thanks = [](const std::string& said) {
        return Box{Box::Information,
                   std::string(testing::kThanks) + "\nF3 sagt jetzt: " + said + " (in config.cfg)"};
    };
    EXPECT_EQ(windows.boxes, (std::vector<Box>{thanks("Gr\u00fc\u00dfe an alle \u2013 5 \u20ac"),
                                               thanks("Gr\u00fc\u00dfe an alle \u2013 5 \u20ac"),
                                               thanks("\u00c4rger")}));
}

// A bind that an earlier version wrote in Windows-1252 is said to nobody in today's game: its tip
// says so, and taken back and bound again it is mended.
TEST_F(ChatPassTest, AWindows1252BindInTodaysGameIsMendedByBindingItAgain) {
    MakeTodaysGame(game);
    game.Write("config.cfg",
               CrLfLines({"name \"Spieler\"", "bind \"F3\" \"say_team Gr\xFC\xDF\""}));
    const std::vector<KeyBindAtStart> binds = KeyTableBinds(files, game.Folder(), German());
    const KeyBindAtStart& f3 =
        binds[static_cast<std::size_t>(KeyForButton("Button4") - KeyTable.data())];
    ASSERT_EQ(GameOfFolder(files, game.Folder()), kToday);
    EXPECT_TRUE(
        DescribeKeyBind(f3, German(), kToday).starts_with("sagt niemandem: Gr\u00fc\u00df"));
    const BindTakeBack back = TakeBack(f3, kToday);
    ASSERT_TRUE(back.Chat);
    EXPECT_TRUE(back.Chat->SaidToNobody);
    choices.Chat = back.Chat->Text;
    choices.Team = back.Chat->TeamOnly;
    windows.answers = {true};
    Enter();
    EXPECT_EQ(game.Read("config.cfg"),
              CrLfLines({"name \"Spieler\"", "bind \"F3\" \"say_team Gr\xC3\xBC\xC3\x9F\""}));
    EXPECT_EQ(
        DescribeKeyBind(
            KeyTableBinds(
                files, game.Folder(),
                German())[static_cast<std::size_t>(KeyForButton("Button4") - KeyTable.data())],
            German(), kToday),
        "sagt dem Team: Gr\u00fc\u00df");
}

}  // namespace
}  // namespace tastenwerk
