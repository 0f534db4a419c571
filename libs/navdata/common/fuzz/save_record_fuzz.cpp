// Any bytes as the record of a cut-short save of the databases, beside two of them: each
// entry read is told from its file or not, and what is read, written and read again
// gives the same entries.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_drive.h"
#include "navdata/database_set.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view record(reinterpret_cast<const char*>(data), size);
    fuzz::WriteDriveFile("Quillet/Databases.saving", record);
    fuzz::WriteDriveFile("Quillet/Ils.nav", "0\r\n");
    fuzz::WriteDriveFile("Quillet/Country.nav", "1\r\nAtlantis\t1\r\n");
    const std::vector<navdata::SavedFile> entries = navdata::ParseSaveRecord(record);
    const navdata::DatabaseSetCheck check = navdata::CheckDatabaseSet("C:\\Quillet\\");
    if (!check.recordFound || check.fromCutSave.size() + check.others.size() != entries.size()) std::abort();
    if (navdata::ParseSaveRecord(navdata::SaveRecordBytes(entries)) != entries) std::abort();
    (void)navdata::MixedSetMessage(check);
    return 0;
}
