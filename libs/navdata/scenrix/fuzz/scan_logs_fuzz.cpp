// Any bytes as the corrections log a scan appends to: the records appended are those it
// does not hold, what it held stays in front of them, and appending them again changes
// nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz_drive.h"
#include "log_records.h"
#include "platform/files.h"

namespace {

constexpr const char* kLogName = "QuilletCorrect.nav";
// Two records a scan writes, the first as a seed's first record reads.
constexpr std::string_view kRecords =
    "id=KSEA\nrn=L16\nlat=47.463056\nlon=-122.307500\nid=EGLL\nrn=L9\nlat=51.477500\nlon=0.461389\n";

std::string Log() {
    std::string bytes;
    if (!platform::ReadFileBytes(std::string("C:\\") + kLogName, bytes)) std::abort();
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view held(reinterpret_cast<const char*>(data), size);
    const std::string path = fuzz::WriteDriveFile(kLogName, held);
    const scenrix::detail::LogFile log{path.c_str(), "id="};
    {
        scenrix::detail::HeldLogRecords records;
        records.Append(log, kRecords);
    }
    const std::string once = Log();
    if (once.compare(0, held.size(), held) != 0) std::abort();
    scenrix::detail::HeldLogRecords again;
    again.Append(log, kRecords);
    if (Log() != once) std::abort();
    return 0;
}
