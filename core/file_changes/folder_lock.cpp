// Runs a step on a game file under its folder's lock.
#include "core/file_changes/folder_lock.h"

namespace tastenwerk {

// Brackets a step between taking and releasing a folder's lock; the step does not run when the
// lock cannot be taken.
OperationResult WhileFolderLocked(FileSystem& files, const std::string& path,
                                  const std::function<OperationResult()>& step) {
    FileHandle lock;
    if (FileStatus fault = files.LockFolderOf(path, lock)) return FailureOf(*fault);
    OperationResult result = step();
    FileStatus released = files.Unlock(lock);
    // A result that tests true is a failure and hides the unlock's fault; after a successful step
    // that fault is returned, though the step's work stays done.
    if (!result && released) return FailureOf(*released);
    return result;
}

OperationResult WhileFolderLockedForReading(FileSystem& files, const std::string& path,
                                            const std::function<OperationResult()>& step) {
    FileHandle lock;
    // The lock's own fault is dropped here; only the path reaches the result.
    if (files.LockFolderOf(path, lock)) return CannotOpen(path);
    OperationResult result = step();
    FileStatus released = files.Unlock(lock);
    if (!result && released) return FailureOf(*released);
    return result;
}

}  // namespace tastenwerk
