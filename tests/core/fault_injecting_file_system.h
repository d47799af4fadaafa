// The real file system, except that chosen calls fail: the n-th open, read, write, flush,
// close, rename, remove, folder flush or lock gives the fault it was told to give. A failing write
// writes half of its bytes first, as a disk that fills up does; a failing close still releases the
// file.
#pragma once

#include "core/system/file_system.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tastenwerk::testing {

// Each kind is counted on its own, so the second Write is number 2 no matter how many opens came
// before it. Calls without a kind here, such as Truncate, Size or Unlock, go straight to the real
// file system and can't be planned to fail.
enum class Call { Open, Read, Write, Flush, Close, Rename, Remove, FlushFolder, Lock };

class FaultInjectingFileSystem final : public FileSystem {
public:
    // Makes the n-th call (counted from 1) of the given kind fail with `fault`.
    void FailNth(Call call, int n, FileFault fault) { planned_[{call, n}] = fault; }
    // Counts failed calls too, since a call is numbered before its fault is looked up. A kind that
    // was not yet called gives 0 and gets no entry in the map.
    int Count(Call call) const {
        auto it = counts_.find(call);
        return it == counts_.end() ? 0 : it->second;
    }

    bool Exists(const std::string& path) override { return real_.Exists(path); }
    FileStatus Remove(const std::string& path) override {
        if (FileStatus fault = Planned(Call::Remove)) return fault;
        return real_.Remove(path);
    }
    FileStatus Open(const std::string& path, OpenMode mode, FileHandle& handle) override {
        if (FileStatus fault = Planned(Call::Open)) return fault;
        return real_.Open(path, mode, handle);
    }
    // A planned fault returns before the real call, so `buffer` and `read` keep whatever the
    // caller had in them.
    FileStatus Read(FileHandle handle, char* buffer, std::size_t size, std::size_t& read) override {
        if (FileStatus fault = Planned(Call::Read)) return fault;
        return real_.Read(handle, buffer, size, read);
    }
    FileStatus Write(FileHandle handle, const char* data, std::size_t size) override {
        if (FileStatus fault = Planned(Call::Write)) {
            // The half is rounded down: 100 bytes put 50 on disk, a single byte puts none. The
            // real result is dropped because the planned fault is reported either way.
            static_cast<void>(real_.Write(handle, data, size / 2));
            return fault;
        }
        return real_.Write(handle, data, size);
    }
    FileStatus Flush(FileHandle handle) override {
        if (FileStatus fault = Planned(Call::Flush)) return fault;
        return real_.Flush(handle);
    }
    FileStatus Close(FileHandle handle) override {
        // The real close comes before the plan is asked. Its own result is kept and returned only
        // if no fault is planned, so a planned fault hides a real one.
        FileStatus closed = real_.Close(handle);
        if (FileStatus fault = Planned(Call::Close)) return fault;
        return closed;
    }
    FileStatus Rename(const std::string& from, const std::string& to) override {
        if (FileStatus fault = Planned(Call::Rename)) return fault;
        return real_.Rename(from, to);
    }
    FileStatus LastByte(FileHandle handle, std::optional<char>& last) override {
        return real_.LastByte(handle, last);
    }
    FileStatus Size(FileHandle handle, std::uint64_t& size) override {
        return real_.Size(handle, size);
    }
    FileStatus Truncate(FileHandle handle, std::uint64_t size) override {
        return real_.Truncate(handle, size);
    }
    FileStatus FlushFolderOf(const std::string& path) override {
        if (FileStatus fault = Planned(Call::FlushFolder)) return fault;
        return real_.FlushFolderOf(path);
    }
    FileStatus LockFolderOf(const std::string& path, FileHandle& lock) override {
        if (FileStatus fault = Planned(Call::Lock)) return fault;
        return real_.LockFolderOf(path, lock);
    }
    FileStatus Unlock(FileHandle lock) override { return real_.Unlock(lock); }
    FileStatus ResolveLink(const std::string& path, std::string& resolved) override {
        return real_.ResolveLink(path, resolved);
    }
    FileStatus CopyPermissions(const std::string& model, FileHandle handle) override {
        return real_.CopyPermissions(model, handle);
    }
    FileStatus ListFolder(const std::string& folder, std::vector<std::string>& names) override {
        return real_.ListFolder(folder, names);
    }

private:
    // Numbers the call and looks up its fault in one step, so a method must ask exactly once per
    // call; asking twice would shift the later numbers.
    FileStatus Planned(Call call) {
        // The count is raised before the lookup and starts at 0. With a fault planned for write 2,
        // the first write looks for {Write, 1} and finds nothing, the second finds {Write, 2}, and
        // the third has moved past it, so the fault strikes once.
        auto it = planned_.find({call, ++counts_[call]});
        if (it == planned_.end()) return std::nullopt;
        return it->second;
    }

    SystemFileSystem real_;
    // The numbers run from the object's creation, not from the call to FailNth: planning write 2
    // after three writes has no effect. Planning the same kind and number again replaces the
    // fault.
    std::map<std::pair<Call, int>, FileFault> planned_;
    std::map<Call, int> counts_;
};

}  // namespace tastenwerk::testing
