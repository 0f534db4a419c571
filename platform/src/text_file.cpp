/*
 * TextFile wraps a C stdio stream that is opened in binary mode from a Windows-style path through
 * HostPath, so byte offsets from Tell and Seek match the bytes on disk. Writes turn each line feed
 * into CR LF, and reads drop one CR before a line feed or at the end of the file. The free
 * functions work on whole files. ReadLines reads all bytes at once and splits them the way
 * ReadString does. ReplaceText and WriteLines build the full CR LF content and hand it to
 * ReplaceFileAtomically. FindLineFault, LineFaultText and IsTextLine check lines that have already
 * been read.
 */
#include "platform/text_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "atomic_replace.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "write_access.h"

namespace platform {
namespace {

// The line end that is written on disk for every line feed.
constexpr const char* kLineEnd = "\r\n";

// Binary modes keep stdio from translating line ends, so CR LF handling stays in this file; a Mode
// value outside the switch falls back to reading.
const char* OpenModeText(TextFile::Mode mode) {
    switch (mode) {
        case TextFile::Mode::Read:
            return "rb";
        case TextFile::Mode::Write:
            return "wb";
        case TextFile::Mode::Append:
            return "ab";
        case TextFile::Mode::ReadWrite:
            return "r+b";
    }
    return "rb";
}

// Replaces each '\n' with "\r\n" and copies every other byte unchanged; for example "a\nb" becomes
// "a\r\nb". The reserve assumes about one line feed per 32 bytes.
std::string WithCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 32);
    // Whole runs between line feeds at a time.
    for (std::size_t start = 0; start < text.size();) {
        const std::size_t feed = text.find('\n', start);
        if (feed == std::string::npos) {
            out.append(text, start, std::string::npos);
            break;
        }
        out.append(text, start, feed - start).append(kLineEnd);
        start = feed + 1;
    }
    return out;
}

}  // namespace

// Any error from fclose is dropped here; call Close directly to see it.
TextFile::~TextFile() { Close(); }

// An open stream is closed first, so an object holds at most one file. Every mode except Read is
// refused for a file that IsReadOnlyFile reports, before fopen is tried.
bool TextFile::Open(const std::string& windowsPath, Mode mode) {
    Close();
    const std::filesystem::path host = HostPath(windowsPath);
    if (mode != Mode::Read && IsReadOnlyFile(host)) return false;
    file_ = std::fopen(host.c_str(), OpenModeText(mode));
    return file_ != nullptr;
}

// Closing a closed object succeeds. The handle is cleared even when fclose fails, so a second
// Close does not touch the freed stream.
bool TextFile::Close() {
    if (file_ == nullptr) return true;
    const bool closed = std::fclose(file_) == 0;
    file_ = nullptr;
    return closed;
}

// Reads one byte at a time up to and including the next '\n'. It returns true when any byte was
// consumed, so a blank line "\n" gives true with an empty line, and a call at end of file gives
// false. For "ab\r\n" the line is "ab" and the stream is left just past the '\n'.
bool TextFile::ReadString(std::string& line) {
    line.clear();
    if (file_ == nullptr) return false;
    int c = 0;
    bool readAny = false;
    while ((c = std::fgetc(file_)) != EOF) {
        readAny = true;
        if (c == '\n') break;
        line += static_cast<char>(c);
    }
    if (c == '\n' && !line.empty() && line.back() == '\r') line.pop_back();
    if (c == EOF && !line.empty() && line.back() == '\r') line.pop_back();
    return readAny;
}

// Succeeds only when every converted byte was written; the stream's own buffering decides when the
// bytes reach disk.
bool TextFile::WriteString(const std::string& text) {
    if (file_ == nullptr) return false;
    const std::string bytes = WithCrLf(text);
    return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
}

// The added '\n' becomes "\r\n" in WriteString, so WriteLine("x") writes three bytes.
bool TextFile::WriteLine(const std::string& text) { return WriteString(text + "\n"); }

// Returns -1 when nothing is open. ftell's own -1 on error passes through unchanged.
int64_t TextFile::Tell() const {
    if (file_ == nullptr) return -1;
    return static_cast<int64_t>(std::ftell(file_));
}

// Offsets are absolute from the start of the file; negative offsets are refused before reaching
// fseek.
bool TextFile::Seek(int64_t offset) {
    if (file_ == nullptr || offset < 0) return false;
    return std::fseek(file_, static_cast<long>(offset), SEEK_SET) == 0;
}

// Flushes first so that bytes still in the stdio buffer count in st_size; this is what lets Length
// match Tell right after writing.
int64_t TextFile::Length() const {
    if (file_ == nullptr) return -1;
    std::fflush(file_);
    struct stat info {};
    if (::fstat(::fileno(file_), &info) != 0) return -1;
    return static_cast<int64_t>(info.st_size);
}

bool ReadLines(const std::string& windowsPath, std::vector<std::string>& lines) {
    lines.clear();
    std::string bytes;
    if (!ReadFileBytes(windowsPath, bytes)) return false;
    // The lines as ReadString gives them, from the whole file read at once.
    std::string_view rest = bytes;
    // A final '\n' ends the file without adding an empty line, and an empty file gives no lines.
    // For example "a\r\n\nb" gives "a", "" and "b".
    while (!rest.empty()) {
        const size_t lineFeed = rest.find('\n');
        std::string_view line = rest.substr(0, lineFeed);
        rest.remove_prefix(lineFeed == std::string_view::npos ? rest.size() : lineFeed + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return true;
}

bool ReplaceText(const std::string& windowsPath, const std::string& text) {
    return ReplaceFileAtomically(HostPath(windowsPath), WithCrLf(text));
}

// Unlike ReplaceText, the lines are not passed through WithCrLf. Every line gets CR LF, the last
// one included.
bool WriteLines(const std::string& windowsPath, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + kLineEnd;
    return ReplaceFileAtomically(HostPath(windowsPath), bytes);
}

// check returns nullptr for a good line, or a reason otherwise. The first faulty line is kept as a
// 1-based number together with its reason, and count totals every faulty line; with no faults the
// result is what a default LineFault holds.
LineFault FindLineFault(const std::vector<std::string>& lines,
                        const std::function<const char*(std::string_view line)>& check) {
    LineFault fault;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const char* what = check(lines[i]);
        if (what == nullptr) continue;
        if (fault.count++ == 0) {
            fault.line = i + 1;
            fault.what = what;
        }
    }
    return fault;
}

std::string LineFaultText(const LineFault& fault) {
    std::string text = "line " + std::to_string(fault.line) + " " + fault.what;
    if (fault.count > 1) text += " (" + std::to_string(fault.count) + " faulty lines in all)";
    return text;
}

// Control bytes below 0x20 other than tab and CR, and DEL, make a line non-text. Bytes of 0x80 and
// above pass, so single-byte code page text is accepted.
bool IsTextLine(std::string_view line) {
    constexpr unsigned char kDelete = 0x7f;
    for (char c : line) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t' && c != '\r') || byte == kDelete) return false;
    }
    return true;
}

}  // namespace platform
