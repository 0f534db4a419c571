/*
 * Reads and writes a REGEDIT4-style text of registry keys and values. ParseRegistryText splits the
 * text into lines, turns bracketed lines into keys matched by EqualsIgnoreCase, and reads each
 * following "name"=value line as a string or dword value of the current key. Lines it cannot read
 * are kept as other lines and mark the result incomplete, as does a missing header.
 * FormatRegistryText writes the header, the document's other lines, then each key with its values
 * and then its other lines, each line ending in CR LF. Formatting a parsed text therefore keeps
 * unread lines, though they may move after a key's values.
 */
#include "platform/detail/registry_text.h"

#include <cstdio>
#include <optional>

#include "ascii_case.h"

namespace platform::detail {
namespace {

constexpr std::string_view kHeader = "REGEDIT4";
constexpr std::string_view kDwordPrefix = "dword:";
constexpr size_t kDwordDigits = 8;
constexpr std::string_view kLineEnd = "\r\n";

// Puts a backslash before each backslash and double quote, the only two escapes ReadQuoted
// accepts; for example a"b becomes a\"b.
std::string Escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '\\' || c == '"') out += '\\';
        out += c;
    }
    return out;
}

// Reads a quoted, escaped text at the start of `rest` and moves past it.
std::optional<std::string> ReadQuoted(std::string_view& rest) {
    if (rest.empty() || rest[0] != '"') return std::nullopt;
    std::string out;
    for (size_t i = 1; i < rest.size(); ++i) {
        char c = rest[i];
        if (c == '"') {
            rest.remove_prefix(i + 1);
            return out;
        }
        if (c == '\\') {
            // A backslash at the end, or before anything but a backslash or quote, makes the text
            // unreadable.
            if (++i == rest.size()) return std::nullopt;
            c = rest[i];
            if (c != '\\' && c != '"') return std::nullopt;
        }
        out += c;
    }
    // No closing quote was found; rest is left as it was.
    return std::nullopt;
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const char lower = ToLowerAscii(c);
    if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
    return -1;
}

std::optional<uint32_t> ReadDword(std::string_view digits) {
    // One to eight hex digits always fit in 32 bits, so the loop cannot overflow: ffffffff gives
    // 4294967295.
    if (digits.empty() || digits.size() > kDwordDigits) return std::nullopt;
    uint32_t value = 0;
    for (char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return std::nullopt;
        value = value * 16 + static_cast<uint32_t>(digit);
    }
    return value;
}

std::optional<RegistryValue> ParseValueLine(std::string_view line) {
    RegistryValue value;
    auto name = ReadQuoted(line);
    // The '=' must follow the closing quote directly, with no space.
    if (!name || line.empty() || line[0] != '=') return std::nullopt;
    line.remove_prefix(1);
    value.name = std::move(*name);
    // After "dword:" everything to the end of the line must be hex digits; otherwise the value
    // must be one quoted string.
    if (line.starts_with(kDwordPrefix)) {
        auto dword = ReadDword(line.substr(kDwordPrefix.size()));
        if (!dword) return std::nullopt;
        value.kind = RegistryValue::Kind::Dword;
        value.dword = *dword;
        return value;
    }
    auto text = ReadQuoted(line);
    // Text after the closing quote rejects the line, which is then kept as another line.
    if (!text || !line.empty()) return std::nullopt;
    value.text = std::move(*text);
    return value;
}

std::optional<std::string> ParseKeyLine(std::string_view line) {
    // At least one character must lie between the brackets; the path is kept as written, with
    // nothing unescaped.
    if (line.size() < 3 || line.front() != '[' || line.back() != ']') return std::nullopt;
    return std::string(line.substr(1, line.size() - 2));
}

std::string FormatValueLine(const RegistryValue& value) {
    std::string line = "\"";
    line += Escape(value.name);
    line += "\"=";
    if (value.kind == RegistryValue::Kind::Dword) {
        char digits[kDwordDigits + 1];
        // Lower-case and zero-padded to eight digits, so 255 becomes dword:000000ff, which
        // ReadDword reads back.
        std::snprintf(digits, sizeof digits, "%08x", value.dword);
        line += kDwordPrefix;
        line += digits;
    } else {
        line += '"';
        line += Escape(value.text);
        line += '"';
    }
    return line;
}

// The next line without its LF or CR LF; false when no complete or partial line is left.
bool NextLine(std::string_view& text, std::string_view& line) {
    if (text.empty()) return false;
    const size_t end = text.find('\n');
    line = text.substr(0, end);
    // Without a final LF the remainder is the last line; a text ending in LF gives no empty line
    // after it.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Only one CR is dropped, so CR CR LF leaves a CR in the line.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
}

}  // namespace

const RegistryValue* RegistryKey::Find(std::string_view name) const {
    for (const RegistryValue& value : values)
        if (EqualsIgnoreCase(value.name, name)) return &value;
    return nullptr;
}

// A match keeps the stored name's spelling: setting "Width" over "width" leaves the name "width"
// with the new value. A new name is appended, keeping file order.
void RegistryKey::Set(RegistryValue value) {
    for (RegistryValue& existing : values) {
        if (EqualsIgnoreCase(existing.name, value.name)) {
            value.name = existing.name;
            existing = std::move(value);
            return;
        }
    }
    values.push_back(std::move(value));
}

const RegistryKey* RegistryDocument::Find(std::string_view path) const {
    for (const RegistryKey& key : keys)
        if (EqualsIgnoreCase(key.path, path)) return &key;
    return nullptr;
}

RegistryKey& RegistryDocument::FindOrAdd(std::string_view path) {
    for (RegistryKey& key : keys)
        if (EqualsIgnoreCase(key.path, path)) return key;
    keys.push_back(RegistryKey{std::string(path), {}, {}});
    return keys.back();
}

ParsedRegistry ParseRegistryText(std::string_view text) {
    ParsedRegistry parsed;
    std::string_view line;
    bool first = true;
    RegistryKey* current = nullptr;
    while (NextLine(text, line)) {
        // Only the very first line can be the header; a later REGEDIT4 line fails both parses and
        // becomes another line.
        const bool header = first && line == kHeader;
        if (first && !header) parsed.complete = false;
        first = false;
        // Blank lines are dropped, so formatting does not bring them back.
        if (header || line.empty()) continue;
        if (auto path = ParseKeyLine(line)) {
            // A repeated key section adds to the earlier key with the same path.
            current = &parsed.document.FindOrAdd(*path);
            continue;
        }
        // Value lines before any key are not parsed and land in the document's other lines.
        if (auto value = current != nullptr ? ParseValueLine(line) : std::nullopt) {
            current->Set(std::move(*value));
            continue;
        }
        parsed.complete = false;
        (current != nullptr ? current->otherLines : parsed.document.otherLines).emplace_back(line);
    }
    return parsed;
}

// Each key is preceded by a blank line, and every line, the last included, ends in CR LF.
std::string FormatRegistryText(const RegistryDocument& document) {
    std::string out;
    const auto writeLine = [&out](std::string_view line) {
        out += line;
        out += kLineEnd;
    };
    writeLine(kHeader);
    // Lines that came before any key follow the header directly.
    for (const std::string& line : document.otherLines) writeLine(line);
    for (const RegistryKey& key : document.keys) {
        out += kLineEnd;
        writeLine("[" + key.path + "]");
        for (const RegistryValue& value : key.values) writeLine(FormatValueLine(value));
        for (const std::string& line : key.otherLines) writeLine(line);
    }
    return out;
}

}  // namespace platform::detail
