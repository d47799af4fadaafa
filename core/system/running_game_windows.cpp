// The running game on Windows: a process named hl.exe whose program file lies directly in the
// game folder. The game is a 32-bit program and this one 64-bit, so the processes are listed
// through a Toolhelp snapshot and each one's path is asked for with the limited query right,
// which both allow across the two kinds.
#include "core/system/running_game.h"
#include "core/system/wide_text_windows.h"

#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>

namespace tastenwerk {
namespace {

bool SameText(const std::wstring& a, const std::wstring& b) {
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

// The folder in the form it is compared in: backslashes only and none at its end, so that
// "D:\Half-Life\" and "d:/half-life" are the same folder, and "C:\" becomes "C:".
std::wstring ComparedForm(std::wstring folder) {
    for (wchar_t& c : folder)
        if (c == L'/') c = L'\\';
    while (!folder.empty() && folder.back() == L'\\') folder.pop_back();
    return folder;
}

// The full path of `folder`, or empty when it has none.
std::wstring FullPath(const std::wstring& folder) {
    std::wstring full(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetFullPathNameW(folder.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
        if (length == 0) return {};
        if (length < full.size()) {
            full.resize(length);
            return full;
        }
        full.resize(length);  // the length needed, its terminating zero included
    }
}

// The path of the program file of process `id`, or empty when the process cannot be looked
// at (another user's, a protected one, or ended meanwhile).
std::wstring ImagePath(DWORD id) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, id);
    if (process == nullptr) return {};
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD length = static_cast<DWORD>(path.size());
        if (QueryFullProcessImageNameW(process, 0, path.data(), &length)) {
            path.resize(length);
            break;
        }
        // 32767 characters is the longest path there is.
        if (GetLastError() != ERROR_INSUFFICIENT_BUFFER || path.size() > 32767) {
            path.clear();
            break;
        }
        path.resize(path.size() * 2);
    }
    // The handle was only asked: closing it cannot lose anything.
    static_cast<void>(CloseHandle(process));
    return path;
}

}  // namespace

bool GameRunsFromFolder(const std::string& halfLifeFolder) {
    if (halfLifeFolder.empty()) return false;
    const std::wstring full = FullPath(Wide(halfLifeFolder));
    if (full.empty()) return false;
    const std::wstring folder = ComparedForm(full);
    // Without a list of the processes none can be looked at, and none counts.
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return false;
    PROCESSENTRY32W entry{};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry)) {
        if (!SameText(entry.szExeFile, L"hl.exe")) continue;
        const std::wstring image = ImagePath(entry.th32ProcessID);
        const std::size_t separator = image.find_last_of(L"\\/");
        if (separator == std::wstring::npos) continue;
        found = SameText(ComparedForm(image.substr(0, separator)), folder);
    }
    static_cast<void>(CloseHandle(snapshot));
    return found;
}

}  // namespace tastenwerk
