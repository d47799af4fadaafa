// A whole game file read for its lines, with the failure texts of such a read.
#pragma once

#include "core/file_changes/file_operations.h"
#include "core/file_changes/operation_result.h"
#include "core/system/file_system.h"

#include <functional>
#include <string>

namespace tastenwerk {

// Reads the file at `path` whole into `content`. A file that cannot be opened fails with
// "Datei %s kann nicht geöffnet werden", one too large to hold with its own text, a failing
// read or close with the text of its fault.
OperationResult ReadGameFile(FileSystem& files, const std::string& path, std::string& content);

// Runs `step`, which works on the content of the file at `path` in memory: should memory run
// out on the way, as for a file that fits once but not in lines, the step fails with the text
// for a file too large to hold instead of ending the program.
OperationResult WithFileInMemory(const std::string& path,
                                 const std::function<OperationResult()>& step);

}  // namespace tastenwerk
