/*
 * Parses rules lines into a map from section to key to value and answers lookups from it;
 * FindRulesFault separately reports the lines it cannot take. FromLines trims each line, skips
 * comments, opens a section at each first-seen header and stores key=value entries under it; Load
 * only reads the lines and hands them on. All three getters go through Find, so a missing section
 * or key gives the caller's default.
 */
#include "wx/weather_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "platform/numbers.h"
#include "platform/text.h"
#include "platform/text_file.h"

namespace wx {
namespace {

// Two characters at least, so "[" alone is no header while "[]" is one.
bool IsSectionHeader(std::string_view line) { return line.size() >= 2 && line.front() == '[' && line.back() == ']'; }

// A limit is a finite number: NaN reads as 0 (no limit), infinities as the largest values.
double Finite(double value) {
    if (std::isnan(value)) return 0.0;
    return std::clamp(value, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max());
}

// Called on trimmed text, so a line of blanks counts as empty and an indented ";" still starts a
// comment.
bool IsComment(std::string_view line) { return line.empty() || line.front() == ';'; }

}  // namespace

platform::LineFault FindRulesFault(const std::vector<std::string>& lines) {
    return platform::FindLineFault(lines, [](std::string_view raw) -> const char* {
        // Checked on the raw line before trimming, so a byte that is no text is found wherever it
        // stands.
        if (!platform::IsTextLine(raw)) return platform::kNotTextLine;
        const std::string_view line = platform::TrimmedView(raw);
        if (IsComment(line) || IsSectionHeader(line)) return nullptr;
        const size_t equals = line.find('=');
        // An entry needs an "=" with a character before it; an entry before any header is no fault
        // here, though FromLines drops it.
        return equals == std::string_view::npos || equals == 0 ? "is no section, \"key=value\" entry or comment"
                                                               : nullptr;
    });
}

WeatherRules WeatherRules::Load(const std::string& path) {
    std::vector<std::string> lines;
    if (path.empty() || !platform::ReadLines(path, lines)) return {};
    return FromLines(lines);
}

WeatherRules WeatherRules::FromLines(const std::vector<std::string>& lines) {
    WeatherRules rules;
    std::set<std::string, std::less<>> seen;
    // Entries go to the first appearance of a section only; nullptr outside one.
    std::map<std::string, std::string, std::less<>>* current = nullptr;
    for (const std::string& raw : lines) {
        const std::string line = platform::Trimmed(raw);
        if (IsComment(line)) continue;
        if (IsSectionHeader(line)) {
            // A repeated header sets current to nullptr, so its entries are dropped, not merged;
            // the pointer stays valid as later sections are added, since std::map nodes do not
            // move.
            current = seen.insert(line).second ? &rules.sections_[line] : nullptr;
            continue;
        }
        const size_t equals = line.find('=');
        if (current == nullptr || equals == std::string::npos || equals == 0) continue;
        // The key is the text right before "=": a blank before it is part of the key.
        current->try_emplace(line.substr(0, equals), platform::Trimmed(std::string_view(line).substr(equals + 1)));
    }
    return rules;
}

// The transparent std::less<> lets a string_view find its entry without building a string.
const std::string* WeatherRules::Find(std::string_view section, std::string_view key) const {
    const auto found = sections_.find(section);
    if (found == sections_.end()) return nullptr;
    const auto entry = found->second.find(key);
    return entry == found->second.end() ? nullptr : &entry->second;
}

std::string WeatherRules::GetRuleString(std::string_view section, std::string_view key,
                                        const std::string& defaultValue) const {
    const std::string* value = Find(section, key);
    return value ? *value : defaultValue;
}

double WeatherRules::GetRuleDouble(std::string_view section, std::string_view key, double defaultValue) const {
    const std::string* value = Find(section, key);
    // An empty value gives the default; other text without a leading number gives 0.
    return value && !value->empty() ? Finite(platform::LeadingDouble(*value)) : defaultValue;
}

bool WeatherRules::GetRuleBool(std::string_view section, std::string_view key, bool defaultValue) const {
    const std::string* value = Find(section, key);
    // Matching is exact and case-sensitive: "TRUE" or "yes" give the default.
    if (value && *value == "false") return false;
    if (value && *value == "true") return true;
    return defaultValue;
}

}  // namespace wx
