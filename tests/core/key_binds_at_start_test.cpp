// What each key does at the next game start: the words for a bind, and the binds as the game's
// start files leave them, read from real files in a temporary game folder.
#include "core/game_reading/key_binds_at_start.h"

#include "core/language/key_bind_text.h"
#include "core/language/language.h"
#include "core/pass/key_picker_binds.h"
#include "core/script/buy_command.h"
#include "core/script/key_table.h"
#include "tests/core/game_folder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace tastenwerk {
namespace {

using testing::CrLfLines;

// The menu buy and the direct buy below stand for the same purchase: ms4 and ms3 match m4a1, ms8
// and ms2 match vesthelm, ms8 and ms3 match flash. Both must therefore give the words in kBought.
// Each ends with kTail, without which a bind is not read as a buy.
const std::string kMenuBuy = "buy; ms4; ms3; buy; ms8; ms2; buy; ms8; ms3; " + std::string(kTail);
const std::string kDirectBuy = "m4a1; vesthelm; flash; " + std::string(kTail);
const std::string kBought = "kauft M4A1, Panzerung + Helm, Blendgranate";

// Binds are built by hand here, so this test covers the wording alone and needs no files.
TEST(DescribeKeyBind, PutsEachKindOfBindIntoWords) {
    struct Case {
        const char* name;
        KeyBindAtStart bind;
        std::string text;
    };
    const std::string knife(kPrimaryKnifePiece);
    const std::string silencer(kSilencerPiece);
    const Case cases[] = {
        {"never bound", {}, "nicht belegt"},
        {"bound to nothing", {true, "", "config.cfg"}, "nicht belegt"},
        {"menu buy", {true, kMenuBuy, "config.cfg"}, kBought},
        {"direct buy", {true, kDirectBuy, "config.cfg"}, kBought},
        {"menu buy with silencer and knife",
         {true, kMenuBuy + silencer + knife, "config.cfg"},
         kBought},
        {"direct buy with the pistol knife",
         {true, kDirectBuy + std::string(kPistolKnifePiece), "config.cfg"},
         kBought},
        {"direct buy with the equipment knife",
         {true, kDirectBuy + std::string(kEquipmentKnifePiece), "config.cfg"},
         kBought},
        {"direct buy with the silencer", {true, kDirectBuy + silencer, "config.cfg"}, kBought},
        {"all grenades as their items",
         {true, "flash; flash; hegren; sgren; " + std::string(kTail), "config.cfg"},
         "kauft Blendgranate, Blendgranate, Granate, Rauchgranate"},
        {"labels with umlauts",
         {true, "buy; ms5; ms1; buy; ms8; ms7; " + std::string(kTail), "config.cfg"},
         "kauft P\u00fcster, Nachtsichtger\u00e4t"},
        {"only the tail", {true, std::string(kTail), "config.cfg"}, "kauft nichts"},
        {"both versions mixed",
         {true, "buy; ms4; ms3; vesthelm; " + std::string(kTail), "config.cfg"},
         "f\u00fchrt aus: buy; ms4; ms3; vesthelm; " + std::string(kTail)},
        {"without the tail",
         {true, "m4a1; vesthelm; ", "config.cfg"},
         "f\u00fchrt aus: m4a1; vesthelm; "},
        {"knife piece before the silencer",
         {true, kDirectBuy + knife + silencer, "config.cfg"},
         "f\u00fchrt aus: " + kDirectBuy + knife + silencer},
        {"chat", {true, "say Deckung!", "config.cfg"}, "sagt: Deckung!"},
        {"team chat", {true, "say_team hinten links", "config.cfg"}, "sagt dem Team: hinten links"},
        {"chat in capitals", {true, "SAY Deckung!", "config.cfg"}, "sagt: Deckung!"},
        {"team chat in mixed case", {true, "Say_Team los", "config.cfg"}, "sagt dem Team: los"},
        {"chat in the game's code page",
         {true, "say gr\xfc\xdf \x80", "config.cfg"},
         "sagt: gr\u00fc\u00df \u20ac"},
        {"say glued to its text", {true, "sayhi", "config.cfg"}, "f\u00fchrt aus: sayhi"},
        {"plain command", {true, "+jump", "config.cfg"}, "f\u00fchrt aus: +jump"},
        {"from autoexec.cfg", {true, "say gg", "autoexec.cfg"}, "sagt: gg (aus autoexec.cfg)"},
        {"from a file in a folder",
         {true, "+duck", "cfg/a.cfg"},
         "f\u00fchrt aus: +duck (aus cfg/a.cfg)"},
        {"buy from userconfig.cfg",
         {true, kMenuBuy, "userconfig.cfg"},
         kBought + " (aus userconfig.cfg)"},
    };
    for (const Case& c : cases) EXPECT_EQ(DescribeKeyBind(c.bind), c.text) << c.name;
}

// The text of one key picker button in KeyTableBindTexts' answer.
std::string TextOf(const std::vector<std::string>& texts, std::string_view button) {
    const KeyEntry* key = KeyForButton(button);
    // A mistyped button name in a case stops the test here with that name, before the null pointer
    // could be used to work out an index.
    if (key == nullptr) throw std::logic_error("no key on " + std::string(button));
    // The answer has one text for each row of KeyTable, in the same order, so the distance of the
    // key from the table's start is also the index of its text. A key in the third row gives index
    // 2.
    return texts.at(static_cast<std::size_t>(key - KeyTable.data()));
}

// Stands between the text for the next start and the text for the starts after the rewrite. It is
// expected only where the key does something different in the two.
const std::string kAfterRewrite = "; nachdem das Spiel config.cfg neu geschrieben hat: ";

TEST(KeyTableBindTexts, FollowTheGamesStartFilesAndTheLastBindWins) {
    // Only the buttons listed in texts are compared. For the F keys used here the button number is
    // one higher than the key's: F1 is Button2 and F7 is Button8.
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;  // below cstrike/
        std::map<std::string, std::string> texts;  // button -> text
    };
    const std::string bindF1 = "bind \"F1\" \"say eins\"";
    // In the exec loop, a.cfg binds F1 and runs b.cfg, which binds F1 and F2 to "say b"; its exec
    // of a.cfg is skipped, and the rest of a.cfg then sets F2 back to "say a". The NUL case passes
    // its length, 15 + 1 + 15 = 31 bytes, because a string built without it would end at the NUL.
    // In the first rewrite case F4 shows one text although two files bind it: the command is the
    // same at both starts, and the file alone makes no difference.
    const Case cases[] = {
        {"no files at all", {}, {{"Button2", "nicht belegt"}, {"Button30", "nicht belegt"}}},
        {"the last bind of config.cfg wins",
         {{"config.cfg", CrLfLines({bindF1, "bind \"F1\" \"say zwei\"", "bind w +forward"})}},
         {{"Button2", "sagt: zwei"}, {"Button30", "f\u00fchrt aus: +forward"}}},
        {"autoexec.cfg runs before config.cfg, userconfig.cfg after it",
         {{"config.cfg",
           CrLfLines({bindF1, "bind F2 \"say zwei\"", "bind F3 +duck", "exec userconfig.cfg"})},
          {"userconfig.cfg", CrLfLines({"bind f1 \"say_team eins\"", "bind F3 +jump"})},
          {"autoexec.cfg",
           CrLfLines({"BIND F3 \"" + kDirectBuy + "\"", "BIND F4 \"" + kDirectBuy + "\""})}},
         {{"Button2", "sagt dem Team: eins (aus userconfig.cfg)"},
          {"Button3", "sagt: zwei"},
          {"Button4", "f\u00fchrt aus: +jump (aus userconfig.cfg)"},
          {"Button5", kBought + " (aus autoexec.cfg)"}}},
        {"an unbindall in autoexec.cfg clears only what came before it",
         {{"config.cfg", CrLfLines({bindF1})},
          {"autoexec.cfg", CrLfLines({"bind F5 +reload", "UnBindAll", "bind F6 +use"})}},
         {{"Button2", "sagt: eins"},
          {"Button6", "nicht belegt"},
          {"Button7", "f\u00fchrt aus: +use (aus autoexec.cfg)"}}},
        {"an unbindall in userconfig.cfg clears config.cfg's binds, not what follows",
         {{"config.cfg", CrLfLines({bindF1, "bind F2 \"say zwei\"", "exec userconfig.cfg"})},
          {"userconfig.cfg", CrLfLines({"bind F3 +duck", "unbindall", "bind F2 \"say neu\""})}},
         {{"Button2", "nicht belegt"},
          {"Button3", "sagt: neu (aus userconfig.cfg)"},
          {"Button4", "nicht belegt"}}},
        {"a byte order mark before the first command",
         {{"autoexec.cfg",
           "\xef\xbb\xbf"
           "bind F7 +attack\r\n"}},
         {{"Button8", "f\u00fchrt aus: +attack (aus autoexec.cfg)"}}},
        {"unbind, and bind without a command only shows",
         {{"config.cfg", CrLfLines({bindF1, "bind F2 +duck", "unbind F1", "bind F2"})}},
         {{"Button2", "nicht belegt"}, {"Button3", "f\u00fchrt aus: +duck"}}},
        {"commands after a ';' and words without quotes",
         {{"config.cfg",
           "bind F1 say alle mal her; bind F2 +duck; unbind F2\n"
           "bind \"F3\" \"" +
               kMenuBuy + "\" // kauft\n"}},
         {{"Button2", "sagt: alle mal her"}, {"Button3", "nicht belegt"}, {"Button4", kBought}}},
        {"single characters compare exactly, longer names without case",
         {{"config.cfg", CrLfLines({"bind A +jump", "bind b +duck", "bind kp_ins +use"})}},
         {{"Button42", "nicht belegt"},
          {"Button60", "f\u00fchrt aus: +duck"},
          {"Button105", "f\u00fchrt aus: +use"}}},
        {"the keys of two buttons both show their bind",
         {{"config.cfg", CrLfLines({"bind SHIFT +speed", "bind ctrl +duck"})}},
         {{"Button54", "f\u00fchrt aus: +speed"},
          {"Button66", "f\u00fchrt aus: +speed"},
          {"Button67", "f\u00fchrt aus: +duck"},
          {"Button74", "f\u00fchrt aus: +duck"}}},
        {"an exec runs its file at its place",
         {{"config.cfg", CrLfLines({"bind F2 +duck", "exec cfg/Keys.cfg", "bind F3 +use"})},
          {"cfg/Keys.cfg", CrLfLines({"bind F2 \"say zwei\"", "bind F3 \"say drei\""})}},
         {{"Button3", "sagt: zwei (aus cfg/Keys.cfg)"}, {"Button4", "f\u00fchrt aus: +use"}}},
        {"an exec names its file in any case",
         {{"autoexec.cfg", CrLfLines({"exec MORE.CFG"})},
          {"more.cfg", CrLfLines({"bind F5 +reload"})}},
         {{"Button6", "f\u00fchrt aus: +reload (aus more.cfg)"}}},
        {"an exec loop runs each file once",
         {{"config.cfg", CrLfLines({"exec a.cfg", "bind F3 \"say danach\""})},
          {"a.cfg", CrLfLines({"bind F1 \"say a\"", "exec b.cfg", "bind F2 \"say a\""})},
          {"b.cfg", CrLfLines({"bind F1 \"say b\"", "bind F2 \"say b\"", "exec a.cfg"})}},
         {{"Button2", "sagt: b (aus b.cfg)"},
          {"Button3", "sagt: a (aus a.cfg)"},
          {"Button4", "sagt: danach"}}},
        {"an exec that leaves cstrike is not followed",
         {{"config.cfg", CrLfLines({"exec ../x.cfg", "exec ..\\x.cfg", "exec cfg/../../x.cfg"})}},
         {{"Button2", "nicht belegt"}}},
        {"an exec name that the game refuses is not followed",
         {{"config.cfg", CrLfLines({"exec mein(2).cfg", "exec cfg\\Keys.cfg", "exec keys.txt"})},
          {"mein(2).cfg", CrLfLines({bindF1})},
          {"cfg/Keys.cfg", CrLfLines({"bind F2 +duck"})},
          {"keys.txt", CrLfLines({"bind F3 +duck"})}},
         {{"Button2", "nicht belegt"}, {"Button3", "nicht belegt"}, {"Button4", "nicht belegt"}}},
        {"a quoted exec name keeps its brackets",
         {{"config.cfg", CrLfLines({"exec \"mein(2).cfg\""})},
          {"mein(2).cfg", CrLfLines({bindF1})}},
         {{"Button2", "sagt: eins (aus mein(2).cfg)"}}},
        {"nothing after a NUL counts",
         {{"config.cfg", std::string("bind F1 +duck\r\n\0bind F1 +jump\r\n", 31)}},
         {{"Button2", "f\u00fchrt aus: +duck"}}},
        // Once the game has written config.cfg anew, it ends with exec userconfig.cfg after
        // every bind: where that changes what a key does, the tip tells both starts.
        {"userconfig.cfg that config.cfg does not run counts after the rewrite only",
         {{"config.cfg", CrLfLines({bindF1, "bind F2 +duck"})},
          {"userconfig.cfg",
           CrLfLines({"bind F1 +jump", "unbind F2", "bind F3 +use", "bind F4 \"say gleich\""})},
          {"autoexec.cfg", CrLfLines({"bind F4 \"say gleich\""})}},
         {{"Button2", "sagt: eins" + kAfterRewrite + "f\u00fchrt aus: +jump (aus userconfig.cfg)"},
          {"Button3", "f\u00fchrt aus: +duck" + kAfterRewrite + "nicht belegt"},
          {"Button4", "nicht belegt" + kAfterRewrite + "f\u00fchrt aus: +use (aus userconfig.cfg)"},
          {"Button5", "sagt: gleich (aus autoexec.cfg)"}}},
        {"a bind after config.cfg's exec line of userconfig.cfg wins at the next start only",
         {{"config.cfg", CrLfLines({"exec userconfig.cfg", bindF1, "bind F2 +duck"})},
          {"userconfig.cfg", CrLfLines({"bind F1 +jump", "bind F2 +duck"})}},
         {{"Button2", "sagt: eins" + kAfterRewrite + "f\u00fchrt aus: +jump (aus userconfig.cfg)"},
          {"Button3", "f\u00fchrt aus: +duck"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case keeps the files of one case from being read in the next.
        testing::GameFolder game;
        // Write opens a file but makes no folders, so cfg/ has to exist before a case puts
        // cfg/Keys.cfg there.
        std::filesystem::create_directory(game.Cstrike() / "cfg");
        // Reachable only through the exec that leaves cstrike/.
        {
            // This file exists in every case, so an exec that did get out of cstrike/ would show
            // as "draussen" on F1 instead of passing unnoticed. The block closes the stream, which
            // puts the bytes on disk before the files are read.
            std::ofstream outside(std::filesystem::path(game.Folder()) / "x.cfg");
            outside << "bind F1 \"say draussen\"\r\n";
        }
        for (const auto& [name, content] : c.files) game.Write(name, content);
        SystemFileSystem files;
        const std::vector<std::string> texts = KeyTableBindTexts(files, game.Folder());
        // TextOf finds a text by its position, so with a wrong count the comparisons below would
        // mean nothing; the test ends here instead.
        ASSERT_EQ(texts.size(), KeyTable.size());
        for (const auto& [button, text] : c.texts) EXPECT_EQ(TextOf(texts, button), text) << button;
    }
}

TEST(DescribeKeyBind, TellsBothStartsInEnglishToo) {
    KeyBindAtStart bind{true, "say eins", "config.cfg"};
    // The three fields below describe the second start. The file is named after the second command
    // only, since the first comes from config.cfg.
    bind.Differs = true;
    bind.BoundAfterRewrite = true;
    bind.CommandAfterRewrite = "+jump";
    bind.FileAfterRewrite = "userconfig.cfg";
    EXPECT_EQ(DescribeKeyBind(bind, English()),
              "says: eins; once the game has written config.cfg anew: runs: +jump (from "
              "userconfig.cfg)");
}

TEST(KeyTableBindTexts, AFolderWithoutCstrikeLeavesEveryKeyUnbound) {
    testing::GameFolder game;
    // Works because cstrike/ is still empty: remove does not delete a folder with something in it.
    std::filesystem::remove(game.Cstrike());
    SystemFileSystem files;
    const std::vector<std::string> texts = KeyTableBindTexts(files, game.Folder());
    // A missing cstrike/ still gives a full list with one text for each key, neither an empty list
    // nor an exception.
    EXPECT_EQ(texts, std::vector<std::string>(KeyTable.size(), "nicht belegt"));
}

}  // namespace
}  // namespace tastenwerk
