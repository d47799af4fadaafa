// Runs a piece of a test in a child process with a time limit and, outside the address
// sanitizer, a memory limit, so that a hang or a read without end fails the test instead of
// holding it up or taking the machine's memory.
#pragma once

#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tastenwerk::testing {

// The string that `body` returned in the child, or nothing when the child did not end by itself
// within `seconds` or died.
inline std::optional<std::string> InBoundedChild(const std::function<std::string()>& body,
                                                 unsigned seconds = 10) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) return std::nullopt;
    if (child == 0) {
        close(out[0]);
        alarm(seconds);
#ifndef __SANITIZE_ADDRESS__
        const rlimit memory{512ull << 20, 512ull << 20};
        setrlimit(RLIMIT_AS, &memory);
#endif
        const std::string result = body();
        std::size_t sent = 0;
        while (sent < result.size()) {
            const ssize_t n = write(out[1], result.data() + sent, result.size() - sent);
            if (n <= 0) _exit(2);
            sent += static_cast<std::size_t>(n);
        }
        _exit(0);
    }
    close(out[1]);
    std::string result;
    char buffer[4096];
    for (ssize_t n; (n = read(out[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return result;
}

}  // namespace tastenwerk::testing
