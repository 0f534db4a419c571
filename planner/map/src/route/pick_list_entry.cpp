/*
 * Turns a pick list entry into one line of text and back. The line is "[label]ident", a tab, the
 * record tag, the name, and optionally a tab and the ILS ident. Parsing takes the label up to the
 * first "]", the ident up to the next tab, then the record tag, and splits what follows at its
 * next tab into name and ILS. Because of this, a label cannot hold "]" and a name cannot hold a
 * tab if the entry is to read back unchanged.
 */
#include "map/pick_list_entry.h"

#include "platform/text.h"

namespace trevalo {

std::string FormatPickListEntry(const PickListEntry& entry) {
    std::string text =
        "[" + entry.label + "]" + entry.ident + "\t" + FormatRecordTag({entry.cell, entry.number}) + entry.name;
    if (!entry.ils.empty()) text += "\t" + entry.ils;
    return text;
}

std::optional<PickListEntry> ParsePickListEntry(std::string_view text) {
    if (text.empty() || text[0] != '[') return std::nullopt;
    const size_t close = text.find(']');
    // The tab is searched for only after the "]", and a missing "]" gives npos here, so both
    // failures return nullopt.
    const size_t tab = close == std::string_view::npos ? close : text.find('\t', close);
    if (tab == std::string_view::npos) return std::nullopt;
    const std::optional<ParsedRecordTag> record = ParseRecordTag(text.substr(tab + 1));
    if (!record) return std::nullopt;
    PickListEntry entry;
    entry.label = std::string(text.substr(1, close - 1));
    entry.ident = platform::Trimmed(text.substr(close + 1, tab - close - 1));
    entry.cell = record->tag.cell;
    entry.number = record->tag.number;
    // The name starts right after the tab that ends the record tag.
    const std::string_view rest = text.substr(tab + 1 + record->length);
    const size_t ilsTab = rest.find('\t');
    entry.name = std::string(rest.substr(0, ilsTab));
    if (ilsTab != std::string_view::npos) entry.ils = std::string(rest.substr(ilsTab + 1));
    return entry;
}

}  // namespace trevalo
