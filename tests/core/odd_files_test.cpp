// Game files that are no regular files, or too large to hold: each is refused with the text of
// its place, and nothing waits or runs out of memory. Every pass runs in a bounded child, so a
// hang or a read without end fails instead of stopping the tests.
#ifndef _WIN32
#include "core/pass/alias_block.h"
#include "core/pass/bind_workflow.h"
#include "tests/core/bounded_child.h"
#include "tests/core/fixed_choices.h"
#include "tests/core/game_folder.h"
#include "tests/core/recording_window_side.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace tastenwerk {
namespace {

using testing::Box;

// The boxes as one text, to carry them out of the child.
std::string Shown(const testing::RecordingWindowSide& windows) {
    std::ostringstream text;
    for (const Box& box : windows.boxes) text << box << "\n";
    return text.str();
}

class OddFilesTest : public ::testing::Test {
protected:
    OddFilesTest() {
        choices.Folder = game.Folder();
        choices.Label = "F1";
        state.BoundKey = "F1";
    }

    std::string CannotOpen(const std::string& name) const {
        return "Error(\"Datei " + game.File(name).string() +
               " kann nicht ge\u00f6ffnet werden.\")\n";
    }
    // "Script eintragen lassen" with nothing to ask.
    std::optional<std::string> Pass() {
        return testing::InBoundedChild([this] {
            testing::RecordingWindowSide windows;
            EnterScript(state, choices, windows, files);
            return Shown(windows);
        });
    }
    // Opening the key picker.
    std::optional<std::string> OpenPicker() {
        return testing::InBoundedChild([this] {
            testing::RecordingWindowSide windows;
            PrepareKeyPicker(state, choices, windows, files);
            return Shown(windows);
        });
    }

    testing::GameFolder game;
    testing::FixedChoices choices;
    SystemFileSystem files;
    ProgramState state;
};

TEST_F(OddFilesTest, PipesAndDevicesCountAsFilesThatCannotBeOpened) {
    struct Case {
        const char* name;
        std::string file;
        std::function<void(const std::filesystem::path&)> make;
        bool picker;  // opening the key picker, else a pass
    };
    const auto fifo = [](const std::filesystem::path& path) {
        ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    };
    const auto linkTo = [](const char* device) {
        return [device](const std::filesystem::path& path) {
            std::filesystem::create_symlink(device, path);
        };
    };
    const Case cases[] = {
        {"config.cfg a FIFO", "config.cfg", fifo, false},
        {"config.cfg linked to /dev/zero", "config.cfg", linkTo("/dev/zero"), false},
        {"config.cfg linked to /dev/full", "config.cfg", linkTo("/dev/full"), false},
        {"autoexec.cfg a FIFO, picker", "autoexec.cfg", fifo, true},
        {"autoexec.cfg linked to /dev/urandom, picker", "autoexec.cfg", linkTo("/dev/urandom"),
         true},
        {"autoexec.cfg a FIFO, pass", "autoexec.cfg", fifo, false},
    };
    choices.Slots[0] = "43 M4A1";  // a buy script, which needs the aliases; an empty one is refused
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(game.File("config.cfg"));
        std::filesystem::remove(game.File("autoexec.cfg"));
        if (c.file != "config.cfg") game.Write("config.cfg", "a\r\n");
        c.make(game.File(c.file));
        EXPECT_EQ(c.picker ? OpenPicker() : Pass(), CannotOpen(c.file));
        if (c.file == "config.cfg") {
            EXPECT_EQ(game.Names(), std::vector<std::string>{"config.cfg"});
        } else {
            EXPECT_EQ(game.Read("config.cfg"), "a\r\n");
            EXPECT_EQ(game.Names(), (std::vector<std::string>{"autoexec.cfg", "config.cfg"}));
        }
    }
}

// liblist.gam only tells the game version: as a FIFO it is taken for a missing one.
TEST_F(OddFilesTest, ALiblistThatIsAPipeDoesNotHoldUpThePass) {
    game.Write("config.cfg", "");
    ASSERT_EQ(mkfifo(game.File("liblist.gam").c_str(), 0644), 0);
    choices.Slots[0] = "43 M4A1";  // a buy script, for which the version is read
    EXPECT_EQ(
        Pass(),
        "Information(\"War mir ein Vergn\u00fcgen!\nF1 kauft jetzt: M4A1 (in config.cfg)\")\n");
    EXPECT_TRUE(game.Read("config.cfg").starts_with("bind \"F1\" \"buy; ms4; ms3;"));
}

#ifndef __SANITIZE_ADDRESS__
// Without the address sanitizer the child may use 512 MiB; a sparse 2 GiB config.cfg does not fit.
TEST_F(OddFilesTest, AFileTooLargeToHoldIsRefusedAndNothingIsWritten) {
    game.Write("config.cfg", "");
    ASSERT_EQ(truncate(game.File("config.cfg").c_str(), 2ll << 30), 0);
    choices.Slots[0] = "43 M4A1";
    EXPECT_EQ(Pass(), "Error(\"Datei " + game.File("config.cfg").string() +
                          " ist zu gro\u00df und kann nicht gelesen werden.\")\n");
    EXPECT_EQ(std::filesystem::file_size(game.File("config.cfg")), 2ull << 30);
    EXPECT_EQ(game.Names(), std::vector<std::string>{"config.cfg"});
}
#endif

}  // namespace
}  // namespace tastenwerk
#endif
