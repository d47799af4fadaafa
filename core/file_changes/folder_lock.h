// One read-and-write step on a game file, done while no other copy of the program can change
// the files of that folder.
#pragma once

#include "core/file_changes/operation_result.h"
#include "core/system/file_system.h"

#include <functional>
#include <string>

namespace tastenwerk {

// Takes the lock of the folder holding `path`, runs `step`, and releases the lock again, also
// when the step fails. The lock is held for this step only, never while the user is asked
// something. The step's failure comes first, then a failure to take or release the lock.
OperationResult WhileFolderLocked(FileSystem& files, const std::string& path,
                                  const std::function<OperationResult()>& step);

// The same for a step that only reads the file at `path`, so that it never meets the file half
// replaced by another copy of the program. A lock that cannot be taken, as in a missing folder,
// fails as a file that cannot be opened.
OperationResult WhileFolderLockedForReading(FileSystem& files, const std::string& path,
                                            const std::function<OperationResult()>& step);

}  // namespace tastenwerk
