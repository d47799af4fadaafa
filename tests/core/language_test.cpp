// The languages: which one the system's names choose, that each table is whole, the US
// keyboard, and the passes in English, which show English and write what German writes.
#include "core/language/language.h"

#include "core/game_reading/key_binds_at_start.h"
#include "core/language/failure_text.h"
#include "core/pass/bind_workflow.h"
#include "core/pass/key_choice.h"
#include "core/pass/key_picker_binds.h"
#include "core/script/chat_line.h"
#include "core/script/us_keyboard.h"
#include "core/system/file_fault.h"
#include "core/system/file_system.h"
#include "tests/core/fixed_choices.h"
#include "tests/core/game_folder.h"
#include "tests/core/recording_window_side.h"
#include "tests/core/running_copy.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <sstream>
#include <vector>

namespace tastenwerk {
namespace {

using testing::Box;

// Only the first name decides, by its language part and without regard to case. C and POSIX, with
// or without an encoding, count as naming no language, just like an empty list.
TEST(ChooseLanguage, GermanForGermanAndWhereTheSystemNamesNoneEnglishElsewhere) {
    struct Case {
        std::vector<std::string> names;
        std::string_view code;
    };
    const Case cases[] = {
        {{"de"}, "de"},
        {{"de-AT", "de-Latn-AT"}, "de"},
        {{"de_CH.UTF-8"}, "de"},
        {{"DE-de"}, "de"},
        {{"en-US", "en"}, "en"},
        {{"en"}, "en"},
        {{"fr-FR", "fr", "de"}, "en"},  // only the first counts
        {{"C"}, "de"},
        {{"POSIX"}, "de"},
        {{"C.UTF-8"}, "de"},
        {{}, "de"},
        {{""}, "de"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // The brackets keep two cases apart in a failure message: an empty list prints nothing, a
        // list holding one empty name prints [].
        for (const std::string& name : c.names) shown += "[" + name + "]";
        EXPECT_EQ(ChooseLanguage(c.names).Code, c.code) << shown;
    }
}

// The value marks of a text, %1 to %9, each as often as it stands there, in order.
std::string Marks(std::string_view text) {
    std::string marks;
    // Adding to the index instead of subtracting from size() matters for an empty text, where
    // size() - 1 would wrap around to a huge number.
    for (std::size_t at = 0; at + 1 < text.size(); ++at)
        if (text[at] == '%' && text[at + 1] >= '1' && text[at + 1] <= '9') marks += text[at + 1];
    // Sorting lets a translation reorder its marks but not drop or double one: "%2 before %1" and
    // "%1 before %2" both give "12", while "%1 %1" gives "11".
    std::sort(marks.begin(), marks.end());
    return marks;
}

TEST(FillIn, PutsEachValueAtItsMarks) {
    // The value itself contains %1, which must stay as it is: filled-in text is not searched for
    // marks again.
    EXPECT_EQ(FillIn("Datei %1 kann nicht", "c:\\x %1"), "Datei c:\\x %1 kann nicht");
    EXPECT_EQ(FillIn("%1 ist %1", "a"), "a ist a");
    EXPECT_EQ(FillIn("key %1? It %2.", {"F1", "buys M4A1"}), "key F1? It buys M4A1.");
    EXPECT_EQ(FillIn("%2 before %1", {"a", "b"}), "b before a");
    // A percent sign without a digit stays, and so does a mark beyond the values given, here %3
    // with one value.
    EXPECT_EQ(FillIn("100% and %3", {"a"}), "100% and %3");
}

// Every text of every language is there, with the value marks of the German one; a third
// language is found by this test the moment it joins the list.
TEST(LanguageTables, EveryTextIsThereWithItsValueMarks) {
    ASSERT_GE(Languages().size(), 2u);
    // German comes first in the list and is the measure for the marks of the others, so its own
    // round through the loop compares it with itself.
    EXPECT_EQ(Languages()[0], &German());
    std::set<std::string_view> codes;
    for (const Language* language : Languages()) {
        EXPECT_TRUE(codes.insert(language->Code).second) << language->Code;
        for (std::size_t id = 0; id < kTextCount; ++id) {
            const std::string_view text = language->Texts[id];
            EXPECT_FALSE(text.empty()) << language->Code << ": text " << id;
            EXPECT_EQ(Marks(text), Marks(German().Texts[id])) << language->Code << ": " << text;
        }
    }
}

// The labels name the same rows: the same menu number, the same knife case, distinct, and the
// items from 1.6 on carry the language's mark, which the tool tips leave out.
TEST(LanguageTables, ItemLabelsKeepTheMenuNumbersAndTheKnifeCases) {
    for (const Language* language : Languages()) {
        // The slots hand the pass a label as text, so two rows with one label could not be told
        // apart. A doubled label makes the set smaller than the catalogue.
        EXPECT_EQ(
            std::set<std::string_view>(language->ItemLabels.begin(), language->ItemLabels.end())
                .size(),
            kCatalogueSize)
            << language->Code;
        // This has to hold before the rows are checked: every string ends with an empty suffix, so
        // ends_with below would say nothing about the label.
        ASSERT_FALSE(language->LaterItemSuffix.empty());
        for (std::size_t row = 0; row < kCatalogueSize; ++row) {
            const std::string_view label = language->ItemLabels[row];
            const std::string_view german = ItemCatalogue[row].Label;
            ASSERT_FALSE(label.empty()) << language->Code << " row " << row;
            EXPECT_EQ(label.front(), german.front()) << label;
            // Labels with a menu number are compared up to and including the first space: "43
            // M4A1" gives "43 ". The rest of the label is free to differ between languages.
            if (german.front() >= '0' && german.front() <= '9') {
                EXPECT_EQ(label.substr(0, label.find(' ') + 1),
                          german.substr(0, german.find(' ') + 1))
                    << label;
            }
            // The check goes both ways. A row without a Fragment must carry the suffix, as "41
            // Galil (from 1.6)" does, and a row with one must not.
            EXPECT_EQ(label.ends_with(language->LaterItemSuffix),
                      ItemCatalogue[row].Fragment.empty())
                << label;
        }
    }
}

// Each keyboard's keys can be bound: places on the key picker once each, labels that show,
// names the game takes inside double quotes; a name shared by two keys goes with one label.
TEST(LanguageTables, EveryKeyboardsKeysCanBeChosenAndBound) {
    for (const Language* language : Languages()) {
        std::set<std::string_view> buttons;
        for (const KeyEntry& key : language->Keys) {
            EXPECT_TRUE(buttons.insert(key.Button).second) << key.Button;
            // Cutting off the six letters of "Button" leaves the number, so "Button34" gives 34.
            // If no digits follow, stoi throws and the test fails there.
            const int number = std::stoi(std::string(key.Button.substr(6)));
            EXPECT_TRUE(key.Button.starts_with("Button") && number >= 1 && number <= 111);
            EXPECT_FALSE(key.Caption.empty()) << key.Button;
            // The limit counts bytes, not characters. "Enter (keypad)" uses all 14, so a longer
            // label for a new key fails here.
            EXPECT_TRUE(!key.DisplayLabel.empty() && key.DisplayLabel.size() <= 14)
                << key.DisplayLabel;
            EXPECT_TRUE(!key.KeyName.empty() && key.KeyName.size() <= 13 &&
                        key.KeyName.find_first_of(" \"") == std::string_view::npos)
                << key.KeyName;
            // Each key also meets itself here, which does no harm. The pairs that matter are those
            // like Button67 and Button74, both CTRL and both labelled Ctrl.
            for (const KeyEntry& other : language->Keys) {
                if (other.KeyName != key.KeyName) continue;
                EXPECT_EQ(other.DisplayLabel, key.DisplayLabel) << key.KeyName;
            }
        }
    }
}

// Binary mode keeps every \r\n as it stands in the file on each platform. A file that cannot be
// opened reads as an empty string, so a comparison with "" does not prove that the file exists.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The US keyboard at the German places: a key of each kind, and the blanks.
TEST(UsKeyboard, CaptionsAsPrintedNamesAsCaptionsNamedKeysAndKeypadAsInGerman) {
    // A key has three texts: the caption for its button, the label for sentences and tool tips,
    // and the name for the bind line. On the keypad all three can differ, as with ".", ".
    // (keypad)" and "KP_DEL".
    struct Case {
        std::string_view button, caption, label, name;
    };
    const Case cases[] = {
        {"Button34", "y", "y", "y"},  // the German z place
        {"Button56", "z", "z", "z"},
        {"Button25", "-", "-", "-"},
        {"Button26", "=", "=", "="},
        {"Button39", "[", "[", "["},  // the German ü
        {"Button40", "]", "]", "]"},
        {"Button51", ";", ";", ";"},  // the German ö
        {"Button52", "'", "'", "'"},  // the German ä
        {"Button53", "\\", "\\", "\\"},
        {"Button65", "/", "/", "/"},
        {"Button63", ",", ",", ","},
        {"Button2", "F1", "F1", "F1"},
        {"Button67", "Ctrl", "Ctrl", "CTRL"},
        {"Button74", "Ctrl", "Ctrl", "CTRL"},
        {"Button70", "Space", "Space", "SPACE"},
        {"Button81", "PgUp", "Page Up", "PGUP"},
        {"Button85", "^", "Up arrow", "UPARROW"},
        {"Button93", "7", "7 (keypad)", "KP_HOME"},
        {"Button91", "*", "* (keypad)", "*"},
        {"Button106", ".", ". (keypad)", "KP_DEL"},
        {"Button103", "Enter", "Enter (keypad)", "KP_ENTER"},
        {"Button107", "MB 3", "Mouse 3", "MOUSE3"},
        {"Button111", "Scroll down", "Scroll down", "MWHEELDOWN"},
    };
    for (const Case& c : cases) {
        const KeyEntry* key = KeyForButton(UsKeyTable, c.button);
        ASSERT_NE(key, nullptr) << c.button;
        EXPECT_EQ(key->Caption, c.caption) << c.button;
        EXPECT_EQ(key->DisplayLabel, c.label) << c.button;
        EXPECT_EQ(key->KeyName, c.name) << c.button;
    }
    // Esc, the key left of 1, the digits, the German <> key, the Windows keys: blank.
    for (std::string_view blank : {"Button1", "Button14", "Button15", "Button24", "Button55",
                                   "Button68", "Button71", "Button89", "Button104"})
        EXPECT_EQ(KeyForButton(UsKeyTable, blank), nullptr) << blank;
    // Comparing addresses proves that each language uses the table itself, not a copy with equal
    // rows. A row's position in UsKeyTable is therefore also its position in the keys of
    // English().
    EXPECT_EQ(English().Keys.data(), UsKeyTable.data());
    EXPECT_EQ(German().Keys.data(), KeyTable.data());
}

// In today's game, whose folder holds SDL2, the US keyboard's names are the same but for the
// keypad's "*", as on the German keyboard; through the pass.
TEST(UsKeyboard, NamesInTodaysGame) {
    struct Case {
        std::string_view button, older, today;
    };
    const Case cases[] = {
        {"Button91", "*", "KP_MUL"}, {"Button39", "[", "["},
        {"Button51", ";", ";"},      {"Button65", "/", "/"},
        {"Button53", "\\", "\\"},    {"Button110", "MWHEELUP", "MWHEELUP"},
    };
    // Each key goes through the whole pass twice, each time in a folder of its own, so config.cfg
    // holds just the one bind and can be compared as a whole.
    for (bool sdl : {false, true}) {
        for (const Case& c : cases) {
            testing::GameFolder game;
            game.Write("config.cfg", "");
            // The unnamed stream creates an empty file and closes it at the end of the statement,
            // before the pass looks into the folder. The file's name is enough, its content plays
            // no part.
            if (sdl) std::ofstream(std::filesystem::path(game.Folder()) / "SDL2.dll");
            testing::FixedChoices choices;
            choices.Folder = game.Folder();
            // Mode 1 enters a chat line. No Chat is set here, so the "Hallo Leute" expected below
            // is the text FixedChoices starts with.
            choices.Mode = 1;
            ProgramState state;
            choices.Label = std::string(SelectKey(state, *KeyForButton(UsKeyTable, c.button)));
            SystemFileSystem files;
            testing::RecordingWindowSide windows;
            EnterScript(state, choices, windows, files);
            EXPECT_EQ(
                ReadAll(game.File("config.cfg")),
                "bind \"" + std::string(sdl ? c.today : c.older) + "\" \"say Hallo Leute\"\r\n")
                << c.button << (sdl ? " with SDL2" : "");
        }
    }
}

// The choices of the windows in English: the slots hold English labels.
struct EnglishChoices : testing::FixedChoices {
    // Replaces the slot texts of FixedChoices by the English text for a slot with nothing chosen,
    // since the pass reads the slots in the language that WindowLanguage names. Slots a test
    // leaves alone buy nothing.
    EnglishChoices() { Slots.fill("choose item"); }
    const Language& WindowLanguage() const override { return English(); }
};

// The same passes in English and in German write the same bytes: a buy script (a bind to
// replace, so that the question comes) and a chat line to the team.
TEST(EnglishPass, WritesTheSameFilesAsTheGermanPass) {
    const std::string config = "bind \"F1\" \"say old\"\r\nname \"Player\"\r\n";
    // The first index is the language, 0 for English and 1 for German; the second is the file, 0
    // for config.cfg and 1 for autoexec.cfg.
    std::string written[2][2];
    for (int german = 0; german < 2; ++german) {
        testing::GameFolder game;
        game.Write("config.cfg", config);
        EnglishChoices english;
        testing::FixedChoices deutsch;
        // The reference binds to one of the two objects without copying it, so the English one
        // keeps its own WindowLanguage when the pass calls it through the base type.
        testing::FixedChoices& choices = german ? deutsch : english;
        const Language& language = german ? German() : English();
        choices.Folder = game.Folder();
        // The items are picked by catalogue row, so both rounds choose the same things under
        // different labels. The three rows make six purchases in the expected script, because one
        // of them stands for all four grenades.
        for (std::size_t slot = 0; slot < 3; ++slot)
            choices.Slots[slot] = std::string(language.ItemLabels[std::array{15, 25, 31}[slot]]);
        // These two add the part after the four "zu;" in the expected bind: the +attack2 click,
        // then the change to slot3, the +attack click and the return to slot1.
        choices.Knife = true;
        choices.Silencer = true;
        ProgramState state;
        choices.Label =
            std::string(SelectKey(state, *KeyForButton(language.Keys, "Button2")));  // F1
        SystemFileSystem files;
        testing::RecordingWindowSide windows;
        // One yes is enough for both passes: F1 has an old bind to replace, while F2 has none, so
        // the second pass asks nothing.
        windows.answers = {true};
        EnterScript(state, choices, windows, files);

        // The second pass works on the file the first one wrote, with the same state and windows.
        // Its text has an umlaut, which must reach the file as the single byte \xe4.
        choices.Mode = 1;
        choices.Team = true;
        choices.Chat = "gg \u00e4";
        choices.Label = std::string(SelectKey(state, *KeyForButton(language.Keys, "Button3")));
        EnterScript(state, choices, windows, files);
        // The three boxes are the question and the thanks for F1, then the thanks for F2. The
        // count is asserted first because the lines below index into the list.
        ASSERT_EQ(windows.boxes.size(), 3u);
        // Each box's second line in the windows' language, the items by their names in it.
        EXPECT_EQ(windows.boxes[0].text, std::string(language.Text(TextId::ReplaceQuestion)) +
                                             (german ? "\nF1 sagt jetzt: old (aus config.cfg)"
                                                     : "\nF1 now says: old (from config.cfg)"));
        EXPECT_EQ(windows.boxes[1].text,
                  std::string(language.Text(TextId::Thanks)) +
                      (german ? "\nF1 kauft jetzt: M4A1, Panzerung + Helm, Blendgranate, "
                                "Blendgranate, Granate, Rauchgranate (in config.cfg)"
                              : "\nF1 now buys: M4A1, Kevlar + Helmet, Flashbang, Flashbang, HE "
                                "Grenade, Smoke Grenade (in config.cfg)"));
        // The files are read inside the round, while its temporary folder still exists.
        written[german][0] = ReadAll(game.File("config.cfg"));
        written[german][1] = ReadAll(game.File("autoexec.cfg"));
    }
    // Equal files alone would not show that they are right, so the English config.cfg is also
    // compared with the full text below. The old F1 line is gone, the other line is kept, and the
    // new binds stand at the end.
    EXPECT_EQ(written[0][0], written[1][0]);
    EXPECT_EQ(written[0][1], written[1][1]);
    EXPECT_EQ(written[0][0],
              "name \"Player\"\r\n"
              "bind \"F1\" \"buy; ms4; ms3; buy; ms8; ms2; buy; ms8; ms3; buy; ms8; ms3; buy; "
              "ms8; ms4; buy; ms8; ms5; zu; zu; zu; zu; +attack2; wait; -attack2; wait; slot3; "
              "wait; +attack; wait; -attack; wait; slot1;\"\r\n"
              "bind \"F2\" \"say_team gg \xe4\"\r\n");
}

// Every box of the pass once in English: the refusals, the question, the thanks and a failure.
TEST(EnglishPass, ShowsEveryBoxInEnglish) {
    // The steps below share one folder, one state and one set of choices, and each builds on what
    // the earlier ones left, so their order matters.
    testing::GameFolder game;
    EnglishChoices choices;
    choices.Folder = game.Folder();
    ProgramState state;
    SystemFileSystem files;
    // Runs one pass and returns the texts of its boxes, each followed by "|", so one comparison
    // covers which boxes came, in which order and how many. The window side is new each time and
    // holds a single yes; the label and slots carry over from call to call.
    const auto pass = [&](std::string chat, int mode = 1) {
        choices.Chat = std::move(chat);
        choices.Mode = mode;
        testing::RecordingWindowSide windows;
        windows.answers = {true};
        EnterScript(state, choices, windows, files);
        std::string shown;
        for (const Box& box : windows.boxes) shown += box.text + "|";
        return shown;
    };
    // This must run before the first SelectKey, because it needs a state in which no key has been
    // chosen.
    EXPECT_EQ(pass("hi"), "Please click the key you want to put the script on first! Thanks.|");
    // Button51 has a row on the US keyboard but none on the German one. Its ";" also shows that
    // the sign refused in a chat line is fine as a key name.
    choices.Label = std::string(SelectKey(state, *KeyForButton(UsKeyTable, "Button51")));
    EXPECT_EQ(choices.Label, ";");
    EXPECT_EQ(pass("   "), "What should the key say? Please type the chat line first.|");
    EXPECT_EQ(pass("a \"b\""), "The chat line must not contain double quotes or semicolons.|");
    EXPECT_EQ(pass("a\tb"), "The chat line must not contain control characters.|");
    EXPECT_EQ(pass("// x"), "The chat line must not begin with //.|");
    // The leading space does not help: the line is judged by the first character after it.
    EXPECT_EQ(pass(" \u00c4rger"),
              "The chat line must not begin with an umlaut, \u00df or another special character: "
              "the game would leave that character out.|");
    EXPECT_EQ(pass("\u20ac\u0100"),
              "The chat line contains characters that the game does not know.|");
    // One character over the limit is the shortest text that must be refused for its length.
    EXPECT_EQ(pass(std::string(kLongestChatText + 1, 'x')),
              "The chat line is too long for the game.|");
    // There is still no config.cfg in the folder. The refusals above therefore come before the
    // file is needed, and the first acceptable line is the one that meets the missing file.
    EXPECT_EQ(pass("hi"), "File " + game.File("config.cfg").string() + " cannot be opened.|");
    // From here mode 0 makes buy scripts, and the slot holds an English label. This refusal, too,
    // comes while config.cfg is missing.
    choices.Slots[0] = "41 Galil (from 1.6)";
    EXPECT_EQ(pass("", 0),
              "Galil, FAMAS and shield are sold from version 1.6 of the game on only.|");
    choices.Slots[0] = "43 M4A1";
    // The old bind brings the question, which the one yes accepts, so both boxes appear in the
    // returned text. The line break inside each box separates its fixed sentence from the one
    // about the key.
    game.Write("config.cfg", "bind \";\" \"say hi\"\r\n");
    EXPECT_EQ(pass("", 0),
              "Bind already there! Do you want it replaced?\n; now says: hi (from config.cfg)|My "
              "pleasure!\n; now buys: M4A1 (in config.cfg)|");
    EXPECT_EQ(ReadAll(game.File("config.cfg")),
              "bind \";\" \"buy; ms4; ms3; zu; zu; zu; zu;\"\r\n");
    // An unbindall that runs after config.cfg: asked about first, and the bind goes after it.
    game.Write("config.cfg", "name \"Player\"\r\nexec userconfig.cfg\r\n");
    // The new config.cfg has no bind for ";", so the single yes goes to the unbindall question.
    // Placed in config.cfg, the bind would be cleared as soon as the exec line runs
    // userconfig.cfg.
    game.Write("userconfig.cfg", "unbindall\r\n");
    EXPECT_EQ(pass("", 0),
              "userconfig.cfg clears every key's bind with unbindall, the new one too. Shall the "
              "bind be entered at the end of userconfig.cfg?|My pleasure!\n; now buys: M4A1 (in "
              "userconfig.cfg)|");
    EXPECT_EQ(ReadAll(game.File("userconfig.cfg")),
              "unbindall\r\nbind \";\" \"buy; ms4; ms3; zu; zu; zu; zu;\"\r\n");
#ifdef _WIN32
    const std::filesystem::path program = game.Folder() + "/hl.exe";
#else
    const std::filesystem::path program = game.Folder() + "/hl_linux";
#endif
    {
        // The copy runs only within this block. The pass must stop with the one box about the
        // running game, without asking about the unbindall still standing in userconfig.cfg.
        testing::RunningCopy running(program, game.Folder());
        EXPECT_EQ(pass("", 0),
                  "Half-Life is running from this folder. Quit the game first: it writes "
                  "config.cfg anew when it quits, and the new bind would be lost.|");
    }
    std::filesystem::remove(program);
}

TEST(EnglishTexts, FailuresAndToolTips) {
    struct Case {
        FileFault fault;
        std::string_view text;
    };
    const Case cases[] = {
        {{FaultKind::FileNotFound, 2}, "File not found."},
        {{FaultKind::PathNotFound, 3}, "Invalid file name."},
        {{FaultKind::TooManyOpenFiles, 24}, "Too many open files."},
        {{FaultKind::AccessDenied, 13}, "File access denied."},
        {{FaultKind::ReadPastEnd, 0}, "Read beyond end of file."},
        {{FaultKind::DiskFull, 28}, "Disk full."},
        {{FaultKind::Other, 77}, "I/O error 77."},
    };
    // Only the Other kind shows its number, as in "I/O error 77."; the known kinds have a sentence
    // of their own. The text gets its final period from WithClosingPeriod, and the two FailureText
    // results below stand without one.
    for (const Case& c : cases) EXPECT_EQ(WithClosingPeriod(FaultText(c.fault, English())), c.text);
    EXPECT_EQ(FailureText(NotReadableToEnd("x.cfg"), English()),
              "File x.cfg cannot be read to its end by the game");
    EXPECT_EQ(FailureText(TooLargeToRead("x.cfg"), English()),
              "File x.cfg is too large to be read");
}

// The key picker's tool tips in English, for the keys of the US keyboard.
TEST(EnglishTexts, ToolTipsOfTheUsKeyboard) {
    // The ending of a buy script is what marks a bind as one: with it the commands are read as
    // items, and the ending alone reads as "buys nothing". A bind without it is shown as a chat
    // line or as a plain command.
    const std::string tail(kTail);
    struct Case {
        KeyBindAtStart bind;
        std::string text;
    };
    // The tip names the file only where the bind is not from config.cfg, as the last case shows.
    // The byte \xfc of the team line comes from a game file and must appear as an ü in the tip.
    const Case cases[] = {
        {{}, "not bound"},
        {{true, "buy; ms4; ms3; buy; ms8; ms2; buy; ms8; ms3; " + tail, "config.cfg"},
         "buys M4A1, Kevlar + Helmet, Flashbang"},
        {{true, "galil; shield; " + tail, "config.cfg"}, "buys Galil, Shield"},
        {{true, tail, "config.cfg"}, "buys nothing"},
        {{true, "say gg", "config.cfg"}, "says: gg"},
        {{true, "say_team hinten \xfc", "config.cfg"}, "says to the team: hinten \u00fc"},
        {{true, "+jump", "userconfig.cfg"}, "runs: +jump (from userconfig.cfg)"},
    };
    for (const Case& c : cases) EXPECT_EQ(DescribeKeyBind(c.bind, English()), c.text);

    testing::GameFolder game;
    // These two keys have no row in the German table, so their tips can appear only if the texts
    // are built from the keys of the language passed in.
    game.Write("config.cfg", "bind \";\" \"say semi\"\r\nbind \"'\" \"+duck\"\r\n");
    SystemFileSystem files;
    const std::vector<std::string> texts = KeyTableBindTexts(files, game.Folder(), English());
    // There is one text for each row, in table order. The lookup below relies on it, so a wrong
    // size ends the test here.
    ASSERT_EQ(texts.size(), UsKeyTable.size());
    const auto textOf = [&](std::string_view button) {
        // The distance of the found row from the start of the table is its index into the texts.
        // This works only for buttons that have a row in UsKeyTable.
        return texts[static_cast<std::size_t>(KeyForButton(UsKeyTable, button) -
                                              UsKeyTable.data())];
    };
    EXPECT_EQ(textOf("Button51"), "says: semi");
    EXPECT_EQ(textOf("Button52"), "runs: +duck");
    EXPECT_EQ(textOf("Button2"), "not bound");
}

}  // namespace
}  // namespace tastenwerk
