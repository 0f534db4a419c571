// Reading the record on display and showing it.
#include "platform/message_box.h"
#include "platform/numbers.h"
#include "wx/layer_rows.h"
#include "wx/wx_file.h"
#include "wx/wx_station_text.h"
#include "wxapp/icao_edit.h"
#include "wxapp/icarune_library.h"
#include "wxapp/layer_list_ctrl.h"
#include "wxapp/wx_dlg.h"

namespace wxapp {
namespace {

// Turns each layer into its row of display cells, in file order, for a CLayerListCtrl.
template <class Layer>
std::vector<std::vector<std::string>> Rows(const std::vector<Layer>& layers, const wx::CloudCellNames& names) {
    std::vector<std::vector<std::string>> rows;
    for (const Layer& layer : layers) rows.push_back(wx::LayerCells(layer, names));
    return rows;
}

}  // namespace

// Returns true when there is no error; otherwise shows the error's text for the current file and
// returns false, so a caller can write its early return as one line.
bool CWxDlg::Reported(wx::WxError error) {
    if (error == wx::WxError::None) return true;
    platform::MessageBox(wx::ErrorText(error, currentFile_), {}, platform::MbIcon::Information);
    return false;
}

bool CWxDlg::Reported(const wx::WxWalk& walk) {
    if (walk.error == wx::WxError::None) return true;
    platform::MessageBox(wx::ErrorText(walk, currentFile_), {}, platform::MbIcon::Information);
    return false;
}

// Loads the file, walks its records and shows record n. Returns true only when n was in range and
// everything loaded; it returns false on any failure, on an empty file, and when an out-of-range n
// fell back to the last record. Example: with two records, n = 5 shows record 1 and returns false.
bool CWxDlg::LoadWeatherRecord(const std::string& path, int n) {
    currentFile_ = path;
    wx::WxBytes bytes;
    const wx::WxError loaded = wx::LoadFile(path, bytes);
    // A missing file ends the load without a message box.
    if (loaded == wx::WxError::NoFile) return false;
    if (!Reported(loaded)) return false;

    IcaruneLibrary icarune;
    auto* loadIcao = icarune.Require<IcaruneLibrary::LoadIcaoFunction>("LoadICAO");
    // Without the station lookup nothing is shown, not even the global record.
    if (loadIcao == nullptr) return false;

    const wx::WxWalk walk = wx::WalkRecords(bytes);
    if (!Reported(walk)) return false;
    // An empty file leaves record 0 selected, with every field and list blank.
    if (walk.records.empty()) {
        recordNumber_ = 0;
        ClearRecord();
        return false;
    }
    // Past the last record the last one is shown.
    const bool found = n >= 0 && static_cast<size_t>(n) < walk.records.size();
    recordNumber_ = found ? n : static_cast<int>(walk.records.size()) - 1;
    wx::WxRecord record;
    if (!Reported(wx::ReadRecord(bytes, static_cast<size_t>(recordNumber_), record))) return false;

    // The rules are read again on every load, so an edited rules file shows at the next record
    // change.
    const wx::WeatherRules rules = wx::WeatherRules::Load(rulesPath_);
    ShowRecord(record, wx::CloudCellNames::FromRules(rules));
    // Record 0 is the global weather and has no station to look up.
    if (recordNumber_ == 0) {
        icaoId_ = "N/A";
        latitude_ = longitude_ = "Global Wx";
        elevation_ = -1;
    } else {
        const IcaoStationRecord station = loadIcao(record.header.icaoIndex, simFolder_);
        // An elevation of exactly -1 from the lookup marks a station that was not found.
        const bool known = station.elevation != -1.0f;
        icaoId_ = known ? station.id : "N/A";
        latitude_ = known ? wx::StationAngleText(station.latitude, true) : "Not found";
        longitude_ = known ? wx::StationAngleText(station.longitude, false) : "Not found";
        elevation_ = known ? platform::SaturatingInt(station.elevation) : -1;
    }
    UpdateData(false);
    return found;
}

// Shows the current record again after an edit, reading the file, the rules and the station once
// more.
void CWxDlg::ReloadRecord() { LoadWeatherRecord(currentFile_, recordNumber_); }

void CWxDlg::ShowRecord(const wx::WxRecord& record, const wx::CloudCellNames& names) {
    record_ = record;
    const wx::WxRecordHeader& header = record.header;
    counts_ = {static_cast<int>(record.winds.size()), header.visibilityCount, header.cloudCount,
               header.temperatureCount};
    // unknown2_ shows the header's station index, not a field of its own.
    unknown1_ = std::to_string(header.unknown1);
    unknown2_ = std::to_string(header.icaoIndex);
    unknown3_ = std::to_string(header.unknown3);
    pressure_->SetRows({wx::PressureCells(record.pressure)});
    visibility_->SetRows(Rows(record.visibilities, names));
    winds_->SetRows(Rows(record.winds, names));
    clouds_->SetRows(Rows(record.clouds, names));
    temperature_->SetRows(Rows(record.temperatures, names));
    icao_->SetWeatherRecord(recordNumber_);
}

void CWxDlg::ClearRecord() {
    record_ = {};
    counts_ = {};
    unknown1_.clear();
    unknown2_.clear();
    unknown3_.clear();
    icaoId_.clear();
    latitude_.clear();
    longitude_.clear();
    elevation_ = 0;
    for (CLayerListCtrl* list : {pressure_, visibility_, winds_, clouds_, temperature_}) list->DeleteAllRows();
    // -1 stands in place of a record number, since no record is shown.
    icao_->SetWeatherRecord(-1);
    UpdateData(false);
}

}  // namespace wxapp
