/*
 * Tests UseRuntimeFolderWhenUnset and PrivateRuntimeFolder with XDG_RUNTIME_DIR cleared and a
 * fresh mkdtemp root. The cases cover the folder being created or tightened to 0700, a value
 * already set being left alone, links, files and missing parents being refused, and the name of
 * the per-user folder.
 */
#include "platform/runtime_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;

class RuntimeFolderTest : public ::testing::Test {
protected:
    // The variable is saved and cleared so each test starts with it unset; the destructor puts it
    // back.
    RuntimeFolderTest() {
        if (const char* value = std::getenv("XDG_RUNTIME_DIR")) saved_ = value;
        ::unsetenv("XDG_RUNTIME_DIR");
        std::string pattern = (fs::temp_directory_path() / "runtime-folder-test-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data());
    }
    ~RuntimeFolderTest() override {
        fs::remove_all(root_);
        if (saved_)
            ::setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
        else
            ::unsetenv("XDG_RUNTIME_DIR");
    }
    static std::string Named() {
        const char* value = std::getenv("XDG_RUNTIME_DIR");
        return value ? value : "";
    }
    // Keeps only the permission, setuid, setgid and sticky bits. The stat result is not checked,
    // so a missing path reads as 0.
    static mode_t Mode(const fs::path& path) {
        struct stat info {};
        ::stat(path.c_str(), &info);
        return info.st_mode & 07777;
    }

    fs::path root_;
    std::optional<std::string> saved_;
};

TEST_F(RuntimeFolderTest, AFolderIsMadeForTheOwnerAloneAndNamed) {
    const fs::path folder = root_ / "runtime";
    EXPECT_TRUE(platform::UseRuntimeFolderWhenUnset(folder));
    EXPECT_EQ(Named(), folder.string());
    EXPECT_EQ(Mode(folder), 0700u);
}

// An existing folder of the user's own with 0755 is accepted and tightened to 0700.
TEST_F(RuntimeFolderTest, AnOwnFolderIsTakenAndClosedToOthers) {
    const fs::path folder = root_ / "runtime";
    fs::create_directory(folder);
    ::chmod(folder.c_str(), 0755);
    EXPECT_TRUE(platform::UseRuntimeFolderWhenUnset(folder));
    EXPECT_EQ(Named(), folder.string());
    EXPECT_EQ(Mode(folder), 0700u);
}

TEST_F(RuntimeFolderTest, ANamedFolderStays) {
    ::setenv("XDG_RUNTIME_DIR", "/run/user/1000", 1);
    // An already-set variable is kept, and nothing is created at the given path.
    EXPECT_TRUE(platform::UseRuntimeFolderWhenUnset(root_ / "runtime"));
    EXPECT_EQ(Named(), "/run/user/1000");
    EXPECT_FALSE(fs::exists(root_ / "runtime"));
}

TEST_F(RuntimeFolderTest, ALinkAFileOrAMissingParentIsRefusedAndNothingNamed) {
    fs::create_directory(root_ / "elsewhere");
    ::chmod((root_ / "elsewhere").c_str(), 0755);
    fs::create_directory_symlink(root_ / "elsewhere", root_ / "link");
    std::ofstream(root_ / "file") << "x";
    // A refused path leaves XDG_RUNTIME_DIR unset.
    for (const char* name : {"link", "file", "missing/runtime"}) {
        EXPECT_FALSE(platform::UseRuntimeFolderWhenUnset(root_ / name)) << name;
        EXPECT_EQ(Named(), "") << name;
    }
    EXPECT_EQ(Mode(root_ / "elsewhere"), 0755u);  // a link's folder is left as it is
}

// The expected name carries the numeric user id, in the system temporary directory.
TEST_F(RuntimeFolderTest, TheProgramsFolderIsTheUsersInTheTemporaryFolder) {
    const fs::path folder = platform::PrivateRuntimeFolder();
    EXPECT_EQ(folder.parent_path(), fs::temp_directory_path());
    EXPECT_EQ(folder.filename(), "quillet-runtime-" + std::to_string(::getuid()));
}

}  // namespace
