/*
 * Moves .wx files between disk and the in-memory record edits. LoadFile checks that a regular file
 * stands at the path and copies its bytes. Each edit wrapper loads the file, runs one record edit
 * on the bytes, and writes them back only when that edit returns None. ReplaceFile hands the whole
 * buffer to the platform layer. A missing file is an error for every read and edit, while
 * AppendFileRecord and CreateGlobalFile may write a file that does not yet exist. ErrorText turns
 * each WxError, or a walk's trailing-byte result, into the message shown for a path.
 */
#include "wx/wx_file.h"

#include <system_error>

#include <cstring>

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace wx {
namespace {

// NoFile when nothing is at the path, NotAFile when a folder or the like is.
WxError FileAt(const std::string& path) {
    if (path.empty()) return WxError::NoFile;
    // The error_code overload keeps status from throwing; a status that cannot be read is not
    // "exists", so an unreachable path also reports NoFile.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(platform::HostPath(path), error);
    if (!std::filesystem::exists(status)) return WxError::NoFile;
    return std::filesystem::is_regular_file(status) ? WxError::None : WxError::NotAFile;
}

}  // namespace

// Copies byte for byte through a std::string; the size-0 case skips memcpy, so an empty file
// yields an empty buffer rather than an error.
WxError LoadFile(const std::string& path, WxBytes& bytes) {
    if (WxError error = FileAt(path); error != WxError::None) return error;
    std::string text;
    if (!platform::ReadFileBytes(path, text)) return WxError::Unreadable;
    bytes.resize(text.size());
    if (!text.empty()) std::memcpy(bytes.data(), text.data(), text.size());
    return WxError::None;
}

// Only a folder or other non-file at the path stops the write; a missing file falls through, so
// this also creates new files, which AppendFileRecord and CreateGlobalFile rely on.
WxError ReplaceFile(const std::string& path, const WxBytes& bytes) {
    if (path.empty()) return WxError::NoFile;
    if (FileAt(path) == WxError::NotAFile) return WxError::NotAFile;
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return platform::ReplaceFileBytes(path, text) ? WxError::None : WxError::WriteFailed;
}

// recordCount, when given, gets the number of whole records from its own walk. A damaged file
// clears the walk's list, so the count is 0 then, and ReadRecord walks again to report the error.
WxError ReadFileRecord(const std::string& path, size_t n, WxRecord& record, size_t* recordCount) {
    WxBytes bytes;
    if (WxError error = LoadFile(path, bytes); error != WxError::None) return error;
    if (recordCount) {
        const WxWalk walk = WalkRecords(bytes);
        *recordCount = walk.records.size();
    }
    return ReadRecord(bytes, n, record);
}

// The edit works on a local copy of the bytes, so an edit that fails leaves the file untouched;
// only a successful edit reaches ReplaceFile.
WxError EditFile(const std::string& path, const std::function<WxError(WxBytes&)>& edit) {
    WxBytes bytes;
    if (WxError error = LoadFile(path, bytes); error != WxError::None) return error;
    if (WxError error = edit(bytes); error != WxError::None) return error;
    return ReplaceFile(path, bytes);
}

WxError WriteFileLayer(const std::string& path, size_t r, size_t position, bool insert, const WxLayer& layer) {
    return EditFile(path, [&](WxBytes& bytes) { return WriteLayer(bytes, r, position, insert, layer); });
}

WxError DeleteFileLayer(const std::string& path, size_t r, WxLayerKind kind, size_t position) {
    return EditFile(path, [&](WxBytes& bytes) { return DeleteLayer(bytes, r, kind, position); });
}

WxError DeleteFileRecord(const std::string& path, size_t r) {
    return EditFile(path, [&](WxBytes& bytes) { return DeleteRecord(bytes, r); });
}

WxError SetFileIcaoIndex(const std::string& path, size_t r, int32_t icaoIndex) {
    return EditFile(path, [&](WxBytes& bytes) { return SetIcaoIndex(bytes, r, icaoIndex); });
}

WxError SetFilePressure(const std::string& path, size_t r, float pressure) {
    return EditFile(path, [&](WxBytes& bytes) { return SetPressure(bytes, r, pressure); });
}

WxError AppendFileRecord(const std::string& path, int32_t icaoIndex) {
    WxBytes bytes;
    // NoFile is let through so a missing file starts as an empty buffer and gets the new record as
    // its first; NotAFile and Unreadable still stop the append.
    if (WxError error = LoadFile(path, bytes); error != WxError::None && error != WxError::NoFile) return error;
    // Checked after loading because an empty path also loads as NoFile, which the line above lets
    // through.
    if (path.empty()) return WxError::NoFile;
    if (WxError error = AppendRecord(bytes, icaoIndex); error != WxError::None) return error;
    return ReplaceFile(path, bytes);
}

// Writes a file holding only a new global record, in place of whatever file stood there.
WxError CreateGlobalFile(const std::string& path) { return ReplaceFile(path, EncodeRecord(NewRecord(-1))); }

std::string ErrorText(const WxWalk& walk, const std::string& path) {
    // For TrailingBytes, damagedRecord holds the count of whole records ahead of the junk: one
    // record followed by 3 bytes reads "ends in 3 trailing bytes after its 1 record".
    if (walk.error != WxError::TrailingBytes) return ErrorText(walk.error, path);
    return platform::Format(
        "The weather file %s ends in %zu trailing bytes after its %zu %s: they make no whole weather record.\n"
        "The file was not changed.",
        path.c_str(), walk.trailingBytes, walk.damagedRecord, walk.damagedRecord == 1 ? "record" : "records");
}

std::string ErrorText(WxError error, const std::string& path) {
    switch (error) {
        case WxError::None:
            return {};
        case WxError::NoFile:
            return "The weather file " + path + " could not be found.";
        case WxError::NotAFile:
            return path + " is not a file.\nPlease name a weather file.";
        case WxError::Unreadable:
            return "The weather file " + path + " could not be read.";
        case WxError::Damaged:
            return "The weather file " + path +
                   " is damaged: it does not begin with a whole weather record.\nThe file was not changed.";
        case WxError::TrailingBytes:
            return "The weather file " + path +
                   " ends in trailing bytes that make no whole weather record.\nThe file was not changed.";
        case WxError::NoSuchRecord:
            return "The weather file " + path + " has no such record.";
        case WxError::NoSuchLayer:
            return "The weather file " + path + " has no such layer.";
        case WxError::LastWindLayer:
            return "A weather record needs at least one wind layer.";
        case WxError::GlobalRecord:
            return "The global weather of " + path + " cannot be deleted.";
        case WxError::WriteFailed:
            return "The weather file " + path +
                   " could not be written.\nPlease ensure that the file is not write protected.";
    }
    // Reached only if error holds a value outside the enumerators.
    return {};
}

}  // namespace wx
