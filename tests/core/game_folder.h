// A fresh temporary game folder with its cstrike folder, removed again after the test.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace tastenwerk::testing {

class GameFolder {
public:
    GameFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tastenwerk-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
        std::filesystem::create_directory(root_ / "cstrike");
    }
    ~GameFolder() {
        std::error_code ignored;
        std::filesystem::permissions(Cstrike(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root_, ignored);
    }
    GameFolder(const GameFolder&) = delete;
    GameFolder& operator=(const GameFolder&) = delete;

    std::string Folder() const { return root_.string(); }
    std::filesystem::path Cstrike() const { return root_ / "cstrike"; }
    std::filesystem::path File(const std::string& name) const { return Cstrike() / name; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
        out << bytes;
        ASSERT_TRUE(out.good()) << name;
    }
    bool Has(const std::string& name) const { return std::filesystem::exists(File(name)); }
    std::string Read(const std::string& name) const {
        std::ifstream in(File(name), std::ios::binary);
        EXPECT_TRUE(in.good()) << name << " missing";
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The names in cstrike/, to see that no stray file was left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Cstrike()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path root_;
};

// Lines joined with CR LF after each, as the program writes them.
inline std::string CrLfLines(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

// The number of descriptors this process holds open.
inline int OpenDescriptorCount() {
    int count = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

}  // namespace tastenwerk::testing
