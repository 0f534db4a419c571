// Text files in the platform's text mode: every LF written becomes CR LF on disk,
// reading drops the line end (LF or CR LF), and Tell/Seek count the file's bytes.
// Paths are Windows paths (see paths.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/export.h"

namespace platform {

class PLATFORM_API TextFile {
public:
    enum class Mode { Read, Write, Append, ReadWrite };

    TextFile() = default;
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Write creates or truncates; Append creates or appends; ReadWrite opens an existing file.
    // A read-only file (no owner write bit) opens for reading only.
    bool Open(const std::string& windowsPath, Mode mode);
    bool IsOpen() const { return file_ != nullptr; }
    // False when buffered text could not be written out.
    bool Close();

    // Reads one line without its line end; false at the end of the file.
    bool ReadString(std::string& line);
    // Writes text, turning each LF into CR LF.
    bool WriteString(const std::string& text);
    // Writes text followed by CR LF.
    bool WriteLine(const std::string& text);

    int64_t Tell() const;
    bool Seek(int64_t offset);  // from the start of the file
    int64_t Length() const;

private:
    std::FILE* file_ = nullptr;
};

// Whole-file helpers. ReadLines drops line ends; WriteLines writes each line with CR LF,
// and ReplaceText the text with each LF as CR LF, to a temporary file beside the target
// renamed over it when complete (see ReplaceFileBytes in files.h: on failure the old file
// stays and errno tells why).
PLATFORM_API bool ReadLines(const std::string& windowsPath, std::vector<std::string>& lines);
PLATFORM_API bool WriteLines(const std::string& windowsPath, const std::vector<std::string>& lines);
PLATFORM_API bool ReplaceText(const std::string& windowsPath, const std::string& text);

// The lines of a text file that its reader cannot take: the first (counted from 1; 0 when
// there is none), what is wrong with it, and how many such lines there are.
struct LineFault {
    std::size_t line = 0;
    std::string what;
    std::size_t count = 0;

    bool operator==(const LineFault&) const = default;
};
// Asks check about every line; check says what is wrong with a line, or gives nullptr.
PLATFORM_API LineFault FindLineFault(const std::vector<std::string>& lines,
                                     const std::function<const char*(std::string_view line)>& check);
// "line 3 holds bytes that are not text (5 faulty lines in all)", for a message.
PLATFORM_API std::string LineFaultText(const LineFault& fault);

// False when the line holds a control character other than the tab and the carriage
// return (which readers take as blanks): bytes that no text file of the suite holds.
// Characters past 127 are single-byte text.
PLATFORM_API bool IsTextLine(std::string_view line);
inline constexpr const char* kNotTextLine = "holds bytes that are not text";

}  // namespace platform
