/*
 * Tests the Windows-path file operations against a temporary drive layout. They cover
 * case-insensitive lookup, copy with and without overwrite, delete and folder creation, size and
 * time, file identities across rewrites, the temp folder, mapped files with reusable buffers,
 * whole-file reads and reads at offsets.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include "platform/file_identity.h"
#include "platform/paths.h"
#include "testing/temp_environment.h"

namespace platform {
namespace {

// Read resolves a Windows path with HostPath and reads the raw host bytes, so the checks see
// exactly what is on disk.
class FilesTest : public ::testing::Test {
protected:
    std::string Read(const std::string& windowsPath) const {
        return testing::TempEnvironment::readFile(HostPath(windowsPath));
    }
    testing::TempEnvironment env_;
};

// The third argument true makes CopyFile fail when the destination exists. The source and
// destination are matched to existing files in any case, so "old.flt" finds "Old.flt".
TEST_F(FilesTest, CopyOverwritesOnlyWhenAllowed) {
    env_.writeFile("drive_c/Quillet/Default.flt", "default");
    env_.writeFile("drive_c/Quillet/Old.flt", "old");
    EXPECT_TRUE(CopyFile("C:\\quillet\\default.flt", "C:\\Quillet\\New.flt", true));
    EXPECT_EQ(Read("C:\\Quillet\\New.flt"), "default");

    EXPECT_FALSE(CopyFile("C:\\Quillet\\Default.flt", "C:\\Quillet\\old.flt", true));
    EXPECT_EQ(Read("C:\\Quillet\\Old.flt"), "old");
    EXPECT_TRUE(CopyFile("C:\\Quillet\\Default.flt", "C:\\Quillet\\old.flt", false));
    EXPECT_EQ(Read("C:\\Quillet\\Old.flt"), "default");

    // A missing source fails even when overwriting is allowed.
    EXPECT_FALSE(CopyFile("C:\\Quillet\\Missing.flt", "C:\\Quillet\\X.flt", false));
}

// Deleting finds the file whatever its case; deleting it a second time fails because the file is
// gone.
TEST_F(FilesTest, DeleteAndCreateFolder) {
    env_.writeFile("drive_c/Build.txt", "x");
    EXPECT_TRUE(DeleteFile("C:\\build.TXT"));
    EXPECT_FALSE(std::filesystem::exists(env_.driveC() / "Build.txt"));
    EXPECT_FALSE(DeleteFile("C:\\Build.txt"));

    // Every missing folder along the path is created.
    EXPECT_TRUE(CreateDirectory("C:\\Quillet\\SidStar\\Deep"));
    EXPECT_TRUE(std::filesystem::is_directory(env_.driveC() / "Quillet/SidStar/Deep"));
    EXPECT_TRUE(CreateDirectory("C:\\QUILLET\\sidstar"));  // existing one, other case
    EXPECT_FALSE(DeleteFile("C:\\Quillet\\SidStar"));      // a folder is not a file
}

// FileSize and ModificationTime give nothing for a missing file, which the EXPECT_FALSE lines
// test.
TEST_F(FilesTest, SizeAndModificationTime) {
    const auto host = env_.writeFile("drive_c/AdvTip.txt", "12345");
    EXPECT_EQ(FileSize("C:\\advtip.txt"), 5u);
    EXPECT_FALSE(FileSize("C:\\none.txt"));
    const auto stamp = std::filesystem::file_time_type::clock::now() - std::chrono::hours(48);
    std::filesystem::last_write_time(host, stamp);
    const auto time = ModificationTime("C:\\AdvTip.txt");
    ASSERT_TRUE(time);
    // The time is compared with std::time in seconds, so a stamp set 48 hours back must read back
    // within 5 seconds of 172800.
    EXPECT_NEAR(static_cast<double>(std::time(nullptr) - *time), 48 * 3600.0, 5.0);
    EXPECT_FALSE(ModificationTime("C:\\none.txt"));
}

// Every writing gives the file another identity, the same bytes again included; a file
// left alone keeps its own. Folders and missing files have none.
TEST_F(FilesTest, AFileWrittenAgainIsAnotherFile) {
    env_.writeFile("drive_c/Trip/Trip.flt", "flight");
    env_.writeFile("drive_c/Trip/Trip.bmp", "picture");
    const auto flight = IdentityOfFile("C:\\Trip\\trip.flt");
    const auto picture = IdentityOfFile("C:\\Trip\\Trip.bmp");
    ASSERT_TRUE(flight && picture);
    EXPECT_NE(*flight, *picture);
    // The same bytes are written again, yet the identity must change.
    EXPECT_TRUE(ReplaceFileBytes("C:\\Trip\\Trip.flt", "flight"));
    const auto replaced = IdentityOfFile("C:\\Trip\\Trip.flt");
    EXPECT_NE(replaced, flight);
    EXPECT_TRUE(CopyFile("C:\\Trip\\Trip.bmp", "C:\\Trip\\Trip.flt", false));
    EXPECT_NE(IdentityOfFile("C:\\Trip\\Trip.flt"), replaced);
    // The source of a copy keeps its identity.
    EXPECT_EQ(IdentityOfFile("C:\\Trip\\Trip.bmp"), picture);
    EXPECT_FALSE(IdentityOfFile("C:\\Trip"));
    EXPECT_FALSE(IdentityOfFile("C:\\Trip\\Trip.pln"));
}

TEST_F(FilesTest, TempFolderEndsInBackslashAndIsCreated) {
    // The temp folder is removed first, so the test checks that TempFolder creates it again.
    std::filesystem::remove_all(env_.tempDir());
    const std::string folder = TempFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '\\');
    EXPECT_TRUE(std::filesystem::is_directory(env_.tempDir()));
    // The returned Windows folder must reach the host temp directory, which the read through
    // folder + "Build.txt" checks.
    env_.writeFile("temp/Build.txt", "src");
    EXPECT_EQ(Read(folder + "Build.txt"), "src");

    ::setenv("QUILLET_TEMP", "D:\\Scratch", 1);
    EXPECT_EQ(TempFolder(), "D:\\Scratch\\");
    EXPECT_TRUE(std::filesystem::is_directory(env_.driveD() / "Scratch"));
    ::unsetenv("QUILLET_TEMP");
    // With the variable unset the test expects C:\Temp\, created under drive C.
    EXPECT_EQ(TempFolder(), "C:\\Temp\\");
    EXPECT_TRUE(std::filesystem::is_directory(env_.driveC() / "Temp"));
}

TEST_F(FilesTest, MappedFileCoversWholeFile) {
    // The embedded NUL checks that the whole size is mapped rather than stopping at a zero byte.
    env_.writeFile("drive_c/wx.bin", std::string("ab\0cd", 5));
    env_.writeFile("drive_c/empty.bin", "");
    MappedFile mapped;
    ASSERT_TRUE(mapped.Open("C:\\WX.BIN"));
    EXPECT_EQ(mapped.text(), std::string_view("ab\0cd", 5));

    // A moved-from MappedFile reports itself closed.
    MappedFile moved = std::move(mapped);
    EXPECT_FALSE(mapped.IsOpen());
    EXPECT_EQ(moved.size(), 5u);

    MappedFile empty;
    // An empty file opens successfully with size zero.
    EXPECT_TRUE(empty.Open("C:\\empty.bin"));
    EXPECT_EQ(empty.size(), 0u);
    EXPECT_TRUE(empty.text().empty());

    MappedFile missing;
    EXPECT_FALSE(missing.Open("C:\\missing.bin"));
    EXPECT_FALSE(missing.IsOpen());
}

// A reader of many files hands the memory of one file's bytes to the next Open.
TEST_F(FilesTest, MappedFileReadsIntoTheMemoryHandedBack) {
    const std::string large(100000, 'L');
    env_.writeFile("drive_c/large.bin", large);
    env_.writeFile("drive_c/small.bin", "small");
    MappedFile mapped;
    ASSERT_TRUE(mapped.Open("C:\\large.bin"));
    std::string storage;
    // Close with a string hands back the buffer empty but with its capacity kept, and leaves the
    // MappedFile closed with size zero.
    EXPECT_TRUE(mapped.Close(&storage));
    EXPECT_FALSE(mapped.IsOpen());
    EXPECT_EQ(mapped.size(), 0u);
    EXPECT_TRUE(storage.empty());
    ASSERT_GE(storage.capacity(), large.size());
    const char* const memory = storage.data();

    // Opening with the handed-back buffer must read into that same memory, which the pointer
    // comparison checks.
    ASSERT_TRUE(mapped.Open("C:\\small.bin", std::move(storage)));
    EXPECT_EQ(mapped.text(), "small");
    EXPECT_EQ(reinterpret_cast<const char*>(mapped.data()), memory);
    mapped.Close(&storage);
    ASSERT_TRUE(mapped.Open("C:\\large.bin", std::move(storage)));
    EXPECT_EQ(mapped.text(), large);
    mapped.Close(&storage);
    // A failed Open still leaves the object at size zero.
    EXPECT_FALSE(mapped.Open("C:\\missing.bin", std::move(storage)));
    EXPECT_EQ(mapped.size(), 0u);
}

// Whole-file reads are sized from the file: sizes about the read's steps and the large
// buffers read whole, and a file that tells no size (as those of /proc) reads whole too.
TEST_F(FilesTest, WholeFileReadsTakeEveryByte) {
    // The sizes sit around 65536 and one is 3 MiB. Each byte varies with its index, so a chunk
    // that is lost or read out of order changes the result.
    for (const size_t size : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{3} << 20}) {
        std::string bytes(size, '\0');
        for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 7919) >> 3);
        env_.writeFile("drive_c/whole.bin", bytes);
        // read starts non-empty so that the test catches output appended to old content instead of
        // replacing it.
        std::string read = "left over";
        ASSERT_TRUE(ReadFileBytes("C:\\whole.bin", read)) << size;
        EXPECT_EQ(read, bytes) << size;
        ASSERT_TRUE(ReadHostFileBytes(env_.driveC() / "whole.bin", read)) << size;
        EXPECT_EQ(read, bytes) << size;
    }
    std::string told;
    // Files in /proc report size zero but do have content, so the read must not trust the reported
    // size.
    ASSERT_TRUE(ReadHostFileBytes("/proc/self/cmdline", told));
    EXPECT_EQ(told, testing::TempEnvironment::readFile("/proc/self/cmdline"));
    EXPECT_FALSE(told.empty());
    EXPECT_FALSE(ReadHostFileBytes(env_.driveC() / "missing.bin", told));
}

TEST_F(FilesTest, FileAtOffsetsReadsPartsAndShorterAtTheEnd) {
    env_.writeFile("drive_c/Quillet/Parts.nav", "0123456789");
    FileAtOffsets file;
    ASSERT_TRUE(file.Open("C:\\quillet\\parts.NAV"));
    EXPECT_EQ(file.size(), 10u);
    char out[8] = {};
    // ReadAt returns the count actually read. A read past the end is shortened, and a read at or
    // beyond the size gives 0.
    EXPECT_EQ(file.ReadAt(3, out, 4), 4u);
    EXPECT_EQ(std::string(out, 4), "3456");
    EXPECT_EQ(file.ReadAt(7, out, 8), 3u);
    EXPECT_EQ(std::string(out, 3), "789");
    EXPECT_EQ(file.ReadAt(10, out, 8), 0u);
    EXPECT_EQ(file.ReadAt(99, out, 8), 0u);

    std::filesystem::create_directories(env_.driveC() / "Folder.nav");
    // A folder is refused even though its name looks like a file.
    EXPECT_FALSE(file.Open("C:\\Folder.nav"));
    EXPECT_FALSE(file.Open("C:\\Missing.nav"));
    // After the failed Opens the earlier file is no longer readable.
    EXPECT_EQ(file.ReadAt(0, out, 8), 0u);
}

}  // namespace
}  // namespace platform
