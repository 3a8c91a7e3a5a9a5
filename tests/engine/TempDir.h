/*
 * Makes a uniquely named directory under gtest's temporary directory and deletes the whole tree
 * when the object goes out of scope; copying is disabled, so two objects never delete the same
 * tree.
 */
#pragma once
// A fresh directory for one test, removed with its contents afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace enginetest {

class TempDir {
public:
    TempDir() {
        std::string pattern =
            (std::filesystem::path(testing::TempDir()) / "tiledrop-engine-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place; on failure path_ stays empty,
        // which the destructor checks.
        char* made = ::mkdtemp(pattern.data());
        if (made)
            path_ = made;
    }
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty())
            std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace enginetest
