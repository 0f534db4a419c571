#include "wxapp/wx_app.h"

#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/text.h"
#include "platform/text_file.h"
#include "qtplatform/window_adapter.h"
#include "wx/command_line.h"
#include "wx/rules_location.h"
#include "wx/weather_rules.h"
#include "wxapp/wx_dlg.h"

namespace wxapp {
namespace {

// The editor runs on with what the file's other lines give.
void ReportDamage(const std::string& rulesPath, const std::vector<std::string>& lines) {
    const platform::LineFault fault = wx::FindRulesFault(lines);
    if (fault.count == 0) return;
    platform::MessageBox(
        platform::Format(wx::kRulesFileDamagedMessage, rulesPath.c_str(), platform::LineFaultText(fault).c_str()), {},
        platform::MbIcon::Information);
}

}  // namespace

int CWxApp::Run(std::span<const std::string> arguments) {
    platform::SetProgramTitle("Wx");
    rulesPath_ = wx::RulesFilePath();
    std::vector<std::string> rules;
    if (!platform::FileSize(rulesPath_).has_value())
        platform::MessageBox(
            "The 'rul' file could not be located.\nPlease ensure that it is located in your base directory\n( default "
            "C:\\Quillet\\)",
            {}, platform::MbIcon::Information);
    else if (platform::ReadLines(rulesPath_, rules))
        ReportDamage(rulesPath_, rules);
    CWxDlg dialog(rulesPath_, wx::WeatherFileFromArguments(arguments));
    // Reachable by the planner, whose WM_CLOSE closes it as its close box would; Wx runs
    // without it when the window cannot be registered.
    qtplatform::RegisterMainWindow(&dialog, kMainWindowClass);
    dialog.exec();
    return 0;
}

}  // namespace wxapp
