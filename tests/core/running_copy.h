// A stand-in for the running game: the sleeper test program (tests/core/sleeper.cpp) copied
// under a name of the game's and started, killed and reaped again when it goes out of scope.
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <thread>

#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
// After windows.h, which it needs.
#include <tlhelp32.h>
#else
#include <cerrno>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace tastenwerk::testing {

class RunningCopy {
public:
    // Copies the sleeper to `program` and starts it there with `workingFolder` as its working
    // folder and, where the system lets a program be given one (not Windows), `firstWord` as
    // the first word of its command line (the copy's path when empty). Returns once the system
    // shows the process as it was started.
    RunningCopy(const std::filesystem::path& program, const std::filesystem::path& workingFolder,
                std::string firstWord = {})
        : program_(program) {
        std::filesystem::copy_file(TASTENWERK_SLEEPER, program_);
        Start(workingFolder, firstWord.empty() ? program_.string() : firstWord);
        WaitUntilVisible(workingFolder);
    }
    ~RunningCopy() { Stop(); }
    RunningCopy(const RunningCopy&) = delete;
    RunningCopy& operator=(const RunningCopy&) = delete;

private:
    static constexpr auto kPatience = std::chrono::seconds(20);

#ifdef _WIN32
    void Start(const std::filesystem::path& workingFolder, const std::string&) {
        workingFolder_ = workingFolder;
        std::wstring commandLine = L"\"" + program_.wstring() + L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (!CreateProcessW(program_.wstring().c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                            CREATE_NO_WINDOW, nullptr, workingFolder.wstring().c_str(), &startup,
                            &process_))
            throw std::runtime_error("cannot start " + program_.string() + ": error " +
                                     std::to_string(GetLastError()));
    }

    // The process is in a snapshot of the processes and tells its program file's path.
    bool Visible() const {
        bool listed = false;
        const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
        if (snapshot == INVALID_HANDLE_VALUE) return false;
        PROCESSENTRY32W entry{};
        entry.dwSize = sizeof entry;
        for (BOOL more = Process32FirstW(snapshot, &entry); more && !listed;
             more = Process32NextW(snapshot, &entry))
            listed = entry.th32ProcessID == process_.dwProcessId;
        CloseHandle(snapshot);
        wchar_t path[MAX_PATH];
        DWORD length = MAX_PATH;
        std::error_code error;
        return listed && QueryFullProcessImageNameW(process_.hProcess, 0, path, &length) &&
               std::filesystem::equivalent(std::filesystem::path(path), program_, error);
    }

    void WaitUntilVisible(const std::filesystem::path&) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!Visible()) {
            if (std::chrono::steady_clock::now() > deadline) {
                Stop();
                throw std::runtime_error(program_.string() + " did not show as started");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    void Stop() {
        if (process_.hProcess == nullptr) return;
        EXPECT_TRUE(TerminateProcess(process_.hProcess, 1)) << GetLastError();
        EXPECT_EQ(WaitForSingleObject(process_.hProcess, 20000), WAIT_OBJECT_0);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
        process_ = {};
        // Wine lets go of an ended process's working folder a moment after the process shows
        // as ended, and a folder in use cannot be removed: the game folder's clean-up waits.
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        for (;;) {
            const HANDLE folder = CreateFileW(workingFolder_.wstring().c_str(), DELETE,
                                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                              OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
            if (folder != INVALID_HANDLE_VALUE) {
                CloseHandle(folder);
                return;
            }
            if (GetLastError() != ERROR_SHARING_VIOLATION) return;  // the clean-up will tell
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << workingFolder_ << " stays in use after its process ended";
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    PROCESS_INFORMATION process_{};
    std::filesystem::path workingFolder_;
#else
    void Start(const std::filesystem::path& workingFolder, const std::string& firstWord) {
        // Everything the child needs is made before the fork: the child only changes folder
        // and runs the copy.
        const std::string path = program_.string();
        const std::string folder = workingFolder.string();
        firstWord_ = firstWord;
        std::string word = firstWord;
        char* const arguments[] = {word.data(), nullptr};
        child_ = fork();
        if (child_ < 0) throw std::runtime_error("cannot fork: " + std::to_string(errno));
        if (child_ == 0) {
            if (chdir(folder.c_str()) == 0) execv(path.c_str(), arguments);
            _exit(127);
        }
    }

    // /proc shows the copy as the child's program, the working folder as its own and the first
    // word of its command line. The kernel names the new program a moment before it has put the
    // command line in place, so the program link alone is not enough.
    bool Visible(const std::filesystem::path& workingFolder) const {
        const std::string process = "/proc/" + std::to_string(child_);
        std::error_code error;
        if (!std::filesystem::equivalent(process + "/exe", program_, error) ||
            !std::filesystem::equivalent(process + "/cwd", workingFolder, error))
            return false;
        std::ifstream cmdline(process + "/cmdline", std::ios::binary);
        std::string word;
        return std::getline(cmdline, word, '\0') && word == firstWord_;
    }

    void WaitUntilVisible(const std::filesystem::path& workingFolder) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (!Visible(workingFolder)) {
            int status = 0;
            const bool ended = waitpid(child_, &status, WNOHANG) == child_;
            if (ended) child_ = -1;
            if (ended || std::chrono::steady_clock::now() > deadline) {
                Stop();
                throw std::runtime_error(program_.string() + " did not show as started");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    void Stop() {
        if (child_ <= 0) return;
        EXPECT_EQ(kill(child_, SIGKILL), 0) << errno;
        int status = 0;
        EXPECT_EQ(waitpid(child_, &status, 0), child_) << errno;
        child_ = -1;
    }

    pid_t child_ = -1;
    std::string firstWord_;
#endif

    std::filesystem::path program_;
};

}  // namespace tastenwerk::testing
