// The state of one run of the program, owned by the application frame and passed to the core.
#pragma once

#include "core/file_changes/config_line_store.h"

#include <cstdint>
#include <string>

namespace tastenwerk {

struct KeyEntry;

struct ProgramState {
    // The command of the bind line being written, as the bytes that go into config.cfg
    // (Windows-1252; buy commands are plain ASCII).
    std::string Command;
    // The row of the key table that was chosen last, or nullptr before the first choice.
    const KeyEntry* ChosenKey = nullptr;
    // The game's name of the chosen key, for example "F1" or "KP_END": the table's name when the
    // key is chosen, and from the start of each pass the name the game in the folder gives it.
    std::string BoundKey;
    // Line number, counted from 1, that the next rewrite of config.cfg leaves out; 0 for none.
    std::int32_t SkipLine = 0;
    // Line n of config.cfg is ConfigLines[n - 1], as raw bytes without the line break. A load of
    // fewer lines than the one before leaves the entries above the new count as they were.
    ConfigLineStore ConfigLines;
    std::int32_t ConfigLineCount = 0;
    // The alias block is known to be in autoexec.cfg; only ever goes from false to true.
    bool AliasesPresent = false;
    // The running pass of the bind workflow has met a bind line for BoundKey.
    bool BindFound = false;
};

}  // namespace tastenwerk
