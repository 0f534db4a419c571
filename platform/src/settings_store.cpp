/*
 * Keeps registry-like settings in two text files, one per hive, in the folder named by
 * QUILLET_SETTINGS_DIR or else the user's config folder. Each read parses the whole hive file and
 * looks up the hive root plus the key path, then the value name; a missing file reads as empty.
 * Each write takes a lock file beside the hive, rereads the file, sets the value and replaces the
 * file atomically, so every write starts from the file as it stands under the lock. Profile maps a
 * section and key to Software\company\profile\section under the current user.
 */
#include "platform/settings_store.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "atomic_replace.h"
#include "environment.h"
#include "file_lock.h"
#include "platform/detail/registry_text.h"
#include "platform/numbers.h"

namespace platform {
namespace {

using detail::RegistryValue;

// Any hive other than CurrentUser maps to the local-machine file.
const char* HiveFileName(Hive hive) { return hive == Hive::CurrentUser ? "current-user.reg" : "local-machine.reg"; }

const char* HiveRootName(Hive hive) { return hive == Hive::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE"; }

// "HKEY_CURRENT_USER\Software\..." with doubled and outer backslashes dropped.
std::string FullKeyPath(Hive hive, const std::string& keyPath) {
    // For example, a path with a leading backslash and "Software" and "Co" joined by two
    // backslashes gives HKEY_CURRENT_USER\Software\Co; an empty path gives the bare root.
    std::string full = HiveRootName(hive);
    size_t pos = 0;
    while (pos < keyPath.size()) {
        size_t end = keyPath.find('\\', pos);
        if (end == std::string::npos) end = keyPath.size();
        if (end > pos) {
            full += '\\';
            full.append(keyPath, pos, end - pos);
        }
        pos = end + 1;
    }
    return full;
}

bool HasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

// The store's document; nullopt when the file exists but cannot be read. A missing
// file is an empty store.
std::optional<detail::RegistryDocument> ReadHive(const std::filesystem::path& file) {
    std::string bytes;
    // A read that fails with errno ENOENT means there is no file yet; any other failure counts as
    // unreadable.
    if (!ReadWholeFile(file, bytes) && errno != ENOENT) return std::nullopt;
    // Lines the parser could not use stay in the document and survive a rewrite; the complete flag
    // is not checked.
    return detail::ParseRegistryText(bytes).document;
}

std::optional<RegistryValue> ReadValue(Hive hive, const std::string& keyPath, const std::string& name) {
    const std::optional<detail::RegistryDocument> document = ReadHive(SettingsFolder() / HiveFileName(hive));
    // An unreadable file reads the same as a missing value.
    if (!document) return std::nullopt;
    const detail::RegistryKey* key = document->Find(FullKeyPath(hive, keyPath));
    if (key == nullptr) return std::nullopt;
    const RegistryValue* value = key->Find(name);
    if (value == nullptr) return std::nullopt;
    return *value;
}

bool WriteValue(Hive hive, const std::string& keyPath, RegistryValue value) {
    // Values are stored one per line, so a CR or LF in the key path, name or text would split the
    // line; such writes are refused.
    if (HasLineBreak(keyPath) || HasLineBreak(value.name) || HasLineBreak(value.text)) return false;
    const std::string fullPath = FullKeyPath(hive, keyPath);
    const std::filesystem::path folder = SettingsFolder();
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / HiveFileName(hive);

    // The lock is taken before reading, so the read, change and replace are not interleaved with
    // another writer holding the same lock.
    FileLock lock(file.string() + ".lock");
    if (!lock.locked()) return false;
    // A file that cannot be read is never replaced: its values would be lost.
    std::optional<detail::RegistryDocument> document = ReadHive(file);
    if (!document) return false;
    // Set keeps the stored spelling of a name that differs only in case.
    document->FindOrAdd(fullPath).Set(std::move(value));
    // The folder holds only the store's files, so older versions' temporaries go too.
    return ReplaceFileAtomically(file, detail::FormatRegistryText(*document), true);
}

}  // namespace

std::filesystem::path SettingsFolder() {
    if (auto configured = EnvironmentValue("QUILLET_SETTINGS_DIR")) return *configured;
    return UserFolder("XDG_CONFIG_HOME", ".config");
}

std::optional<std::string> ReadRegistryString(Hive hive, const std::string& keyPath, const std::string& name) {
    auto value = ReadValue(hive, keyPath, name);
    if (!value) return std::nullopt;
    // A dword is shown as signed, so ffffffff reads as "-1".
    if (value->kind == RegistryValue::Kind::Dword) return std::to_string(static_cast<int>(value->dword));
    return value->text;
}

std::optional<int> ReadRegistryInt(Hive hive, const std::string& keyPath, const std::string& name) {
    auto value = ReadValue(hive, keyPath, name);
    if (!value) return std::nullopt;
    if (value->kind == RegistryValue::Kind::Dword) return static_cast<int>(value->dword);
    // A string value goes through ParseInt, so text stored by WriteRegistryString can still be
    // read as a number.
    return ParseInt(value->text);
}

bool WriteRegistryString(Hive hive, const std::string& keyPath, const std::string& name, const std::string& value) {
    RegistryValue entry;
    entry.name = name;
    entry.kind = RegistryValue::Kind::String;
    entry.text = value;
    return WriteValue(hive, keyPath, std::move(entry));
}

bool WriteRegistryInt(Hive hive, const std::string& keyPath, const std::string& name, int value) {
    RegistryValue entry;
    entry.name = name;
    entry.kind = RegistryValue::Kind::Dword;
    // Negative ints keep their bits: -1 is stored as ffffffff and ReadRegistryInt gives -1 again.
    entry.dword = static_cast<uint32_t>(value);
    return WriteValue(hive, keyPath, std::move(entry));
}

Profile::Profile(std::string company, std::string profile)
    : company_(std::move(company)), profile_(std::move(profile)) {}

std::string Profile::KeyPath(const std::string& section) const {
    // With company Co, profile P and section Window this gives Software\Co\P\Window; an empty part
    // leaves a doubled backslash, which FullKeyPath drops.
    return "Software\\" + company_ + "\\" + profile_ + "\\" + section;
}

std::string Profile::GetString(const std::string& section, const std::string& key,
                               const std::string& defaultValue) const {
    // Any failed read, an unreadable file included, yields the default.
    return ReadRegistryString(Hive::CurrentUser, KeyPath(section), key).value_or(defaultValue);
}

int Profile::GetInt(const std::string& section, const std::string& key, int defaultValue) const {
    return ReadRegistryInt(Hive::CurrentUser, KeyPath(section), key).value_or(defaultValue);
}

bool Profile::WriteString(const std::string& section, const std::string& key, const std::string& value) const {
    return WriteRegistryString(Hive::CurrentUser, KeyPath(section), key, value);
}

bool Profile::WriteInt(const std::string& section, const std::string& key, int value) const {
    return WriteRegistryInt(Hive::CurrentUser, KeyPath(section), key, value);
}

}  // namespace platform
