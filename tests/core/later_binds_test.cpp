#include "core/game_reading/later_binds.h"

#include "core/file_changes/command_removal.h"
#include "core/file_changes/command_taking_out.h"
#include "core/file_changes/file_operations.h"
#include "core/game_reading/game_start_files.h"
#include "core/game_text/game_commands.h"
#include "core/system/file_system.h"
#include "tests/core/game_folder.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>

namespace tastenwerk {
namespace {

using namespace std::string_literals;

std::vector<std::string> Commands(std::string_view text) {
    std::vector<std::string> commands;
    ForEachGameCommand(text, [&](const GameCommand& command, std::string_view bytes) {
        EXPECT_EQ(text.substr(command.Start, command.End - command.Start), bytes);
        commands.emplace_back(bytes);
    });
    return commands;
}

TEST(GameCommands, AreCutAtLfAndAtSemicolonsOutsideQuotes) {
    struct Case {
        std::string text;
        std::vector<std::string> commands;
    };
    const Case cases[] = {
        {"", {}},
        {"a\n", {"a"}},
        {"a;b\nc", {"a", "b", "c"}},
        {"a\n\nb", {"a", "", "b"}},
        {"a\r\nb\rc", {"a\r", "b\rc"}},  // a CR is no break for the game
        {"bind \"F1\" \"buy; ms4; ms3;\"; echo x", {"bind \"F1\" \"buy; ms4; ms3;\"", " echo x"}},
        {"say \"a;b", {"say \"a;b"}},  // an open quote runs to the line's end
        {"x \"q\" ; y", {"x \"q\" ", " y"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Commands(c.text), c.commands) << c.text;
}

TEST(GameCommands, TheGameReadsAFileUpToItsFirstNul) {
    EXPECT_EQ(TextTheGameReads("a\nb\0c"s), "a\nb");
    EXPECT_TRUE(GameReadsToEnd("bind a b\r\n\xef\xbb\xbfx"));  // a UTF-8 mark is plain bytes
    EXPECT_TRUE(
        GameReadsToEnd("\xef\xbb\xbf"
                       "bind a b\r\n"));
    EXPECT_FALSE(
        GameReadsToEnd("\xff\xfe"
                       "b\0"s));
    EXPECT_FALSE(GameReadsToEnd("\xfe\xff\0b"s));
    EXPECT_FALSE(GameReadsToEnd("a\r\n\0\0"s));
}

TEST(GameCommands, BindsAreReadAsTheConsoleReadsThem) {
    struct Case {
        std::string command;
        BindAction action;
        std::string key;
        std::string bound;
    };
    const Case cases[] = {
        {"bind \"F1\" \"kill\"", BindAction::Bind, "F1", "kill"},
        {"  BIND f1 say Hallo  Leute\r", BindAction::Bind, "f1", "say Hallo Leute"},
        {"bind F1 \"buy; ms4\"", BindAction::Bind, "F1", "buy; ms4"},
        {"bind F1 \"\"", BindAction::Bind, "F1", ""},
        {"bind F1", BindAction::None, "F1", ""},  // shows the bind, changes nothing
        {"bind F1 // kill", BindAction::None, "F1", ""},
        {"unbind \"F1\"", BindAction::Unbind, "F1", ""},
        {"UnbindAll", BindAction::UnbindAll, "", ""},
        {"// bind F1 kill", BindAction::None, "", ""},
        {"bindF1 kill", BindAction::None, "", ""},
        {"echo bind F1 kill", BindAction::None, "", ""},
        // The console passes over bytes above 127 before a word: a byte order mark, too.
        {"\xef\xbb\xbf"
         "bind F1 kill",
         BindAction::Bind, "F1", "kill"},
        {"bind F1 \xa0say hi", BindAction::Bind, "F1", "say hi"},
        {"UnBind F1", BindAction::Unbind, "F1", ""},
        // ( ) , : ' { } are words of their own outside quotes.
        {"bind F1 say (gg),wp", BindAction::Bind, "F1", "say ( gg ) , wp"},
        {"bind F1 \"say (gg)\"", BindAction::Bind, "F1", "say (gg)"},
        // A word longer than the console takes ends its words: the bind only shows.
        {"bind F1 \"say " + std::string(511, 'x') + "\"", BindAction::None, "F1", ""},
        {"bind F1 \"say " + std::string(510, 'x') + "\"", BindAction::Bind, "F1",
         "say " + std::string(510, 'x')},
    };
    for (const Case& c : cases) {
        const BindCommand bind = ReadBindCommand(c.command);
        EXPECT_EQ(bind.Action, c.action) << c.command;
        if (bind.Action == BindAction::Bind || bind.Action == BindAction::Unbind) {
            EXPECT_EQ(bind.Key, c.key) << c.command;
        }
        if (bind.Action == BindAction::Bind) {
            EXPECT_EQ(BoundCommandText(bind), c.bound) << c.command;
        }
    }
    EXPECT_TRUE(SameKeyName("kp_end", "KP_END"));
    EXPECT_TRUE(SameKeyName("a", "a"));
    EXPECT_FALSE(SameKeyName("A", "a"));  // single characters exactly
    EXPECT_FALSE(SameKeyName("F10", "F1"));
    // The ';' key has a second name, which the game writes and reads in any case.
    EXPECT_TRUE(SameKeyName("SEMICOLON", ";"));
    EXPECT_TRUE(SameKeyName(";", "semicolon"));
    EXPECT_TRUE(SameKeyName("Semicolon", "SEMICOLON"));
    EXPECT_FALSE(SameKeyName("SEMICOLONS", ";"));
    EXPECT_FALSE(SameKeyName("SEMICOLON", ":"));
    EXPECT_TRUE(CommandBindsKey("bind SEMICOLON \"say x\"", ";"));
    EXPECT_TRUE(CommandBindsKey("unbind \";\"", "SEMICOLON"));
}

TEST(LaterBinds, TakingOutOneCommandKeepsTheRestOfItsLine) {
    struct Case {
        std::string content;
        std::string after;
    };
    const Case cases[] = {
        {"a\nbind F1 kill\nc", "a\nc"},
        {"a\r\nbind F1 kill\r\n", "a\r\n"},
        {"a\nbind F1 kill", "a\n"},
        {"bind \"F1\" \"say hi\"; bind \"F3\" \"kill\"; echo geladen\r\nz",
         " bind \"F3\" \"kill\"; echo geladen\r\nz"},
        {"echo hi; bind F1 kill\r\nz", "echo hi\r\nz"},
        {"echo a; bind F1 \"x;y\"; echo b", "echo a; echo b"},
        {"  ; bind F1 kill\r\nz", "z"},  // nothing but blanks left: the line goes
        {"unbind F1\n", ""},
    };
    for (const Case& c : cases) {
        const std::optional<GameCommand> bind = BindOfKey(c.content, "F1");
        ASSERT_TRUE(bind) << c.content;
        EXPECT_EQ(WithoutCommand(c.content, *bind), c.after) << c.content;
    }
    EXPECT_FALSE(BindOfKey("bind F10 x\nbind F1\nunbindall\n// bind F1 x", "F1"));
    EXPECT_FALSE(BindOfKey("echo\0bind F1 x"s, "F1"));  // past the NUL the game reads nothing
}

// The file changed meanwhile: the command is found on the line of the same text nearest to its
// place, as the same command of that line; a line that has gone leaves the file as it is.
TEST(LaterBinds, ACommandIsTakenOutOfTheFileAsItIsNow) {
    testing::GameFolder game;
    SystemFileSystem files;
    const std::string expected = "a\nx; bind F1 kill\nc\n";
    const std::optional<GameCommand> bind = BindOfKey(expected, "F1");
    ASSERT_TRUE(bind);
    struct Case {
        std::string now;
        std::string after;
    };
    const Case cases[] = {
        {expected, "a\nx\nc\n"},
        {"new\r\nx; bind F1 kill\r\na\nx; bind F1 kill\nc\n",
         "new\r\nx; bind F1 kill\r\na\nx\nc\n"},
        {"a\nc\n", "a\nc\n"},
    };
    const std::string path = GameFilePath(game.Folder(), "a.cfg");
    for (const Case& c : cases) {
        game.Write("a.cfg", c.now);
        std::string now;
        EXPECT_EQ(RemoveCommand(files, path, expected, *bind, now), std::nullopt);
        EXPECT_EQ(game.Read("a.cfg"), c.after) << c.now;
        EXPECT_EQ(now, c.after);
    }
    std::filesystem::remove(game.File("a.cfg"));
    std::string now = "x";
    EXPECT_EQ(RemoveCommand(files, path, expected, *bind, now), std::nullopt);
    EXPECT_EQ(now, "");
    EXPECT_FALSE(game.Has("a.cfg"));
}

TEST(StartFiles, ExecNamesAreFollowedAsTheGameRunsThem) {
    testing::GameFolder game;
    SystemFileSystem files;
    std::filesystem::create_directory(game.Cstrike() / "Cfg");
    game.Write("Cfg/Buy.cfg", "x");
    game.Write("top.cfg", "x");
    game.Write("valve.rc", "x");
    game.Write("my.b.cfg", "x");
    game.Write("top", "x");
    game.Write("top.txt", "x");
    std::filesystem::create_directory(game.Cstrike() / "sub.cfg");
    struct Case {
        std::string name;
        std::optional<std::string> found;
    };
    const Case cases[] = {
        {"top.cfg", "top.cfg"},
        {"TOP.CFG", "top.cfg"},
        {"VALVE.Rc", "valve.rc"},
        {"cfg/buy.cfg", "Cfg/Buy.cfg"},
        {"./cfg/buy.cfg", "Cfg/Buy.cfg"},
        // Refused by the game, whether or not such a file is there.
        {"cfg\\buy.cfg", std::nullopt},
        {"cfg/../top.cfg", std::nullopt},
        {"../cstrike/top.cfg", std::nullopt},
        {"/top.cfg", std::nullopt},
        {"c:top.cfg", std::nullopt},
        {"~/top.cfg", std::nullopt},
        {"top", std::nullopt},
        {"top.txt", std::nullopt},
        {"my.b.cfg", std::nullopt},  // the extension follows the first '.'
        {"missing.cfg", std::nullopt},
        {"sub.cfg", std::nullopt},  // a folder
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindExecFile(files, game.Folder(), c.name), c.found) << c.name;
#ifndef _WIN32
    // Two names that differ only in case: the exact one, and no guess for a third spelling.
    game.Write("TOP.cfg", "x");
    EXPECT_EQ(FindExecFile(files, game.Folder(), "TOP.cfg"), "TOP.cfg");
    EXPECT_EQ(FindExecFile(files, game.Folder(), "Top.cfg"), std::nullopt);
#endif
    // The game runs an exec with exactly one word after it, the command in any case.
    struct Exec {
        std::string command;
        std::optional<std::string> name;
    };
    const Exec execs[] = {
        {"exec a.cfg", "a.cfg"},
        {"  EXEC \"a b.cfg\"", "a b.cfg"},
        {"\xef\xbb\xbf"
         "Exec a.cfg // x",
         "a.cfg"},
        {"exec a.cfg b.cfg", std::nullopt},
        {"exec mein(2).cfg", std::nullopt},
        {"exec it's.cfg", std::nullopt},
        {"exec", std::nullopt},
        {"execa.cfg", std::nullopt},
    };
    for (const Exec& e : execs) {
        std::string_view name;
        const bool runs = start_files::ExecName(e.command, name);
        EXPECT_EQ(runs ? std::optional<std::string>(name) : std::nullopt, e.name) << e.command;
    }
}

// autoexec.cfg runs first, with c.cfg, which stops at its NUL; then config.cfg, which runs a.cfg
// at its exec line; a.cfg runs b.cfg, which runs a.cfg again (run once); userconfig.cfg follows at
// config.cfg's end and runs c.cfg once more, since it is in the second part of the start.
TEST(StartFiles, RunInTheGamesOrderEachOnceInEachPart) {
    testing::GameFolder game;
    SystemFileSystem files;
    game.Write("autoexec.cfg", "e1\nexec c.cfg\ne2");
    game.Write("c.cfg", "x1\0exec d.cfg"s);
    game.Write("d.cfg", "d1");
    game.Write("config.cfg", "c1\r\nexec a.cfg\r\nc2; exec missing.cfg; exec ../x.cfg\r\n");
    game.Write("a.cfg", "a1\nexec \"b.cfg\"\na2");
    game.Write("b.cfg", "b1; exec a.cfg; exec config.cfg");
    game.Write("userconfig.cfg", "u1\nexec c.cfg\nexec autoexec.cfg\nexec a.cfg");
    std::vector<std::string> run;
    const char* const parts[] = {"A", "C", "U"};
    const std::deque<StartFile> started =
        WalkStartFiles(files, game.Folder(), [&](const StartFile& file, std::string_view command) {
            if (!IsCommand(command, "exec"))
                run.push_back(std::string(parts[static_cast<int>(file.Part)]) + " " + file.Name +
                              ":" + std::string(command));
        });
    EXPECT_EQ(run, (std::vector<std::string>{"A autoexec.cfg:e1", "A c.cfg:x1", "A autoexec.cfg:e2",
                                             "C config.cfg:c1\r", "C a.cfg:a1", "C b.cfg:b1",
                                             "C a.cfg:a2", "C config.cfg:c2", "U userconfig.cfg:u1",
                                             "U c.cfg:x1", "U autoexec.cfg:e1", "U autoexec.cfg:e2",
                                             "U a.cfg:a1", "U b.cfg:b1", "U a.cfg:a2"}));
    std::vector<std::string> names;
    for (const StartFile& file : started) names.push_back(file.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"autoexec.cfg", "c.cfg", "config.cfg", "a.cfg",
                                               "b.cfg", "userconfig.cfg", "c.cfg", "autoexec.cfg",
                                               "a.cfg", "b.cfg"}));
}

// userconfig.cfg belongs to the part after config.cfg also where an exec line of config.cfg runs
// it, and so do the files it runs; a file that config.cfg's exec lines run does not.
TEST(StartFiles, UserconfigRunByAnExecLineBeginsThePartAfterConfig) {
    testing::GameFolder game;
    SystemFileSystem files;
    game.Write("config.cfg", "exec a.cfg\nexec userconfig.cfg\nc1\n");
    game.Write("a.cfg", "a1\n");
    game.Write("userconfig.cfg", "exec b.cfg\n");
    game.Write("b.cfg", "b1\n");
    std::vector<std::string> run;
    WalkStartFiles(files, game.Folder(), [&](const StartFile& file, std::string_view command) {
        if (!IsCommand(command, "exec"))
            run.push_back(file.Name + (file.Part == StartPart::UserConfig ? " after" : " before"));
    });
    EXPECT_EQ(run, (std::vector<std::string>{"a.cfg before", "b.cfg after", "config.cfg before"}));
}

// config.cfg is read a piece at a time: commands cut by the pieces' edges, an exec line far into
// the file and a NUL in a later piece come out as from the whole text.
TEST(StartFiles, ALargeConfigRunsAsItsWholeText) {
    testing::GameFolder game;
    SystemFileSystem files;
    std::string config;
    for (int n = 0; config.size() < 3 * kPieceSize; ++n) {
        config +=
            "bind \"k" + std::to_string(n) + "\" \"buy; ms" + std::to_string(n % 9) + ";\"\r\n";
        if (n % 7 == 0)
            config += "echo " + std::string(static_cast<std::size_t>(n % 50), 'x') + "; x\r";
        if (n == 6000) config += "exec a.cfg\n";
    }
    const std::string cut = config + "\nlast"s + "\0after"s;
    game.Write("config.cfg", cut);
    game.Write("a.cfg", "a1\n");
    std::vector<std::string> expected;
    ForEachGameCommand(TextTheGameReads(cut), [&](const GameCommand&, std::string_view bytes) {
        expected.emplace_back(bytes);
        if (bytes == "exec a.cfg") expected.emplace_back("a1");
    });
    std::vector<std::string> run;
    WalkStartFiles(files, game.Folder(),
                   [&](const StartFile&, std::string_view command) { run.emplace_back(command); });
    ASSERT_GT(std::count(expected.begin(), expected.end(), "a1"), 0);
    EXPECT_EQ(run.back(), "last");
    EXPECT_EQ(run, expected);
}

}  // namespace
}  // namespace tastenwerk
