// The alias block of the chosen game folder, once per run, and the stale script.dll.
#include "core/pass/alias_block.h"

#include "core/game_reading/key_names.h"
#include "core/language/failure_text.h"
#include "core/language/language.h"

#include <string>

namespace tastenwerk {
namespace {

std::string AutoexecPath(const UserChoices& choices) {
    return GameFilePath(choices.GameFolder(), "autoexec.cfg");
}

}  // namespace

bool NeedsAliasBlock(const UserChoices& choices) { return choices.BindMode() == 0; }

OperationResult DetectAliasBlock(ProgramState& state, const UserChoices& choices,
                                 FileSystem& files) {
    bool marked = false;
    if (OperationResult failure = FindAliasMarker(files, AutoexecPath(choices), marked))
        return failure;
    if (marked) state.AliasesPresent = true;
    return std::nullopt;
}

OperationResult CheckAliasBlockCanBeWritten(const ProgramState& state, const UserChoices& choices,
                                            FileSystem& files) {
    return CheckAliasLinesCanBeWritten(files, AutoexecPath(choices), state.AliasesPresent,
                                       ReadGameKind(files, choices.GameFolder()));
}

OperationResult WriteAliasBlock(ProgramState& state, const UserChoices& choices,
                                FileSystem& files) {
    // Set first: the block is attempted once per run, whatever happens to the file.
    const bool known = state.AliasesPresent;
    state.AliasesPresent = true;
    return WriteAliasLines(files, AutoexecPath(choices), known,
                           ReadGameKind(files, choices.GameFolder()));
}

void PrepareKeyPicker(ProgramState& state, const UserChoices& choices, WindowSide& windows,
                      FileSystem& files) {
    // An old helper file that must not stay next to the game's configuration; a failed deletion
    // is no reason to keep the user from picking a key.
    const std::string dll = GameFilePath(choices.GameFolder(), "script.dll");
    if (files.Exists(dll)) static_cast<void>(files.Remove(dll));
    if (OperationResult failure = DetectAliasBlock(state, choices, files))
        windows.ShowFailure(FailureBoxText(*failure, choices.WindowLanguage()));
}

void PrepareKeyPicker(ProgramState& state, const UserChoices& choices, WindowSide& windows) {
    SystemFileSystem files;
    PrepareKeyPicker(state, choices, windows, files);
}

}  // namespace tastenwerk
