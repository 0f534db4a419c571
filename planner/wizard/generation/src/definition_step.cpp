/*
 * Writes the adventure's definition and briefing files into the folder that files names, and
 * reports any failure in a message box. WriteDefinition reads the route file, composes the
 * definition lines from the wizard values, the route and the base directory, and writes them to
 * the .adf file. WriteBriefing composes and writes the .brf file, but it only reports a failure
 * and never stops its caller.
 */
#include "generation/definition_step.h"

#include "adf/adventure_definition.h"
#include "adf/briefing_file.h"
#include "platform/message_box.h"
#include "platform/text_file.h"

namespace trevalo {
namespace {

using platform::MbIcon;

// The route part: every line of the route file, none when it cannot be read.
std::vector<std::string> RouteFileLines(const std::string& routeFilePath) {
    std::vector<std::string> lines;
    if (platform::ReadLines(routeFilePath, lines)) return lines;
    // An unreadable route file shows two boxes and returns an empty route, so the definition is
    // still composed and written, only without its route part.
    platform::MessageBox(kRouteFileMissingMessage, {}, MbIcon::Information);
    platform::MessageBox(kRoutePartMissingMessage, kRoutePartMissingCaption, MbIcon::Information);
    return {};
}

}  // namespace

bool WriteDefinition(const DefinitionInputs& inputs) {
    const std::vector<std::string> route = RouteFileLines(inputs.routeFilePath);
    const std::vector<std::string> lines = adf::ComposeDefinition(inputs.values, route, inputs.baseDirectory);
    // Only a failed write of the .adf file returns false; a route that could not be read does not.
    if (!adf::WriteDefinitionFile(inputs.files.File(".adf"), lines)) {
        platform::MessageBox(adf::kDefinitionNotCreatedMessage, {}, MbIcon::Information);
        return false;
    }
    return true;
}

void WriteBriefing(const adf::WizardValues& values, const AdventureFiles& files) {
    if (!adf::WriteBriefingFile(files.File(".brf"), adf::ComposeBriefing(values, values.briefing.computedEstimate)))
        platform::MessageBox(kBriefingNotCreatedMessage, kBriefingNotCreatedCaption, MbIcon::Information);
}

}  // namespace trevalo
