// The NDB section and the VOR/ILS section of a scenery file, read into navaid lines.
#pragma once

#include <cstddef>
#include <cstdint>

#include "scenery_bytes.h"
#include "scenery_scan.h"

namespace scenrix::detail {

// Each reads as far as the data goes; false when the section runs past its end (a block,
// a record or the channel table cut short, or a run of records that lies beyond it).
bool ReadNdbSection(const SceneryBytes& data, std::size_t section, SceneryScan& scan);
bool ReadVorSection(const SceneryBytes& data, std::size_t section, std::uint16_t lowestChannel,
                    std::uint16_t highestChannel, SceneryScan& scan);

}  // namespace scenrix::detail
