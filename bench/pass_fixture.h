// What the bind pass benchmarks share: a temporary game folder, a config.cfg of a chosen size
// and shape, the pass itself as the key picker runs it, and the floor that no pass can beat.
#pragma once

#include "core/pass/program_state.h"
#include "core/pass/user_choices.h"
#include "core/pass/window_side.h"

#include <cstddef>
#include <string>

namespace tastenwerk::bench {

// The key every generated config.cfg binds `binds` times and every pass rebinds.
inline constexpr const char* kChosenKey = "F7";

// 26 bytes a line on average (16 to 36), each ending with CR LF; 60 % bind lines of other keys
// and 40 % settings, with `binds` bind lines of kChosenKey spread evenly (one lies in the
// middle).
std::string MakeConfig(std::size_t lines, std::size_t binds);

// A fresh folder with an empty cstrike folder and an autoexec.cfg that already holds the alias
// block; removed with everything in it when the object goes.
class BenchGameFolder {
public:
    BenchGameFolder();
    ~BenchGameFolder();
    BenchGameFolder(const BenchGameFolder&) = delete;
    BenchGameFolder& operator=(const BenchGameFolder&) = delete;

    const std::string& Folder() const { return root_; }
    std::string ConfigPath() const { return root_ + "/cstrike/config.cfg"; }
    // Writes config.cfg anew and waits until it is on the disk, so that no benchmark pays for
    // the one before it.
    void WriteConfig(const std::string& content) const;

private:
    std::string root_;
};

// The choices of a chat line "say gg" for kChosenKey in `folder`.
class BenchChoices final : public UserChoices {
public:
    explicit BenchChoices(std::string folder) : folder_(std::move(folder)) {}
    std::string GameFolder() const override { return folder_; }
    std::array<std::string, 7> SlotTexts() const override { return {}; }
    bool KnifeSwitch() const override { return false; }
    bool FitSilencer() const override { return false; }
    std::string KeyLabel() const override { return kChosenKey; }
    int BindMode() const override { return 1; }
    std::string ChatText() const override { return "gg"; }
    bool TeamOnly() const override { return false; }

private:
    std::string folder_;
};

// Answers every replace question yes and counts the boxes; a failure box is remembered.
class YesWindowSide final : public WindowSide {
public:
    void ShowInformation(const std::string&) override { ++Informations; }
    bool AskReplace(const std::string&) override {
        ++Questions;
        return true;
    }
    void ShowFailure(const std::string& text) override { Failure = text; }
    void ClearFitSilencer() override {}
    void ReturnToMainWindow() override {}
    void ConfigRead(const std::string&) override {}

    int Informations = 0;
    int Questions = 0;
    std::string Failure;
};

// One "Script eintragen lassen" on config.cfg in `folder`, every question answered yes, as
// after the key picker found the alias block in autoexec.cfg. Returns the failure text, if any.
// The state outlives the pass, as in the program, so that releasing its lines is not part of it.
std::string RunPass(ProgramState& state, const std::string& folder, int* questions = nullptr);

// The least any pass has to do to the file at `path`: read it whole, write the same bytes to a
// new file beside it, force that to the disk, rename it over the old one and append one line.
// Durable, it also does what a pass that must not lose other writers' lines adds to that: reads
// the file once more before the replacement, forces the folder to the disk after the rename and
// the appended line before it ends. Returns false when a call failed.
bool RunFloor(const std::string& path, bool durable = false);

// The least a look through the running processes must do: list them in /proc and read each
// one's program link once. Returns false when /proc cannot be listed.
bool ListProcessesFloor();

// The floor of a whole pass in the game folder `folder`: the durable floor on its config.cfg,
// the look through the processes, and userconfig.cfg and autoexec.cfg read once each (open,
// read whole, close; a missing file costs its failed open, as it does a pass). Returns false
// when a call that must succeed failed.
bool RunPassFloor(const std::string& folder);

}  // namespace tastenwerk::bench
