// Writing the route file for Create adventure, and reading it back.
#include <cerrno>

#include "fileproblem/file_problem.h"
#include "map/route.h"
#include "map/route_file_reader.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/text_file.h"
#include "route_file_writer.h"
#include "route_messages.h"

namespace trevalo {

using platform::MbIcon;

void Route::OnCreateAdventure() {
    if (landing_ != nullptr) {
        // The procedures are brought up to date first, so the ProcedureLegs read below are
        // current.
        landing_->UpdateProcedures();
    }
    route_detail::RouteFileInputs inputs{
        points_, database_, landing_ != nullptr && landing_->HoldingEnabled(), TripEntries(), {},
    };
    if (landing_ != nullptr) {
        // One list of procedure legs is gathered for each airport point on the route, in route
        // order.
        const int airports = AirportsBefore(Count());
        for (int airport = 0; airport < airports; ++airport) {
            inputs.procedureLegs.push_back(landing_->ProcedureLegs(airport));
        }
    }
    // A file that cannot be replaced is named before any question about the route.
    const std::string path = RouteFilePath();
    // This check comes before ComposeRouteFile, which may ask the user questions.
    if (const platform::ReplaceObstacle obstacle = platform::ObstacleToReplacing(path);
        obstacle != platform::ReplaceObstacle::None) {
        platform::MessageBox(FileNotReplaceableMessage(path, ObstacleText(obstacle)), {}, MbIcon::Stop);
        return;
    }
    // The old file is replaced only by a complete new one: a stop keeps the previous route.
    const std::optional<adf::RouteFile> file = route_detail::ComposeRouteFile(inputs);
    if (!file) {
        return;
    }
    // The errno left by the failed write explains the failure in the message.
    if (!platform::WriteLines(path, adf::WriteRouteFile(*file))) {
        platform::MessageBox(FileNotReplaceableMessage(path, WriteFailureText(errno)), {}, MbIcon::Stop);
        return;
    }
    // Generation runs only after the new file has been written in full.
    host_->RunGeneration();
}

void Route::ReadInternalAdf() {
    std::vector<std::string> lines;
    // An unreadable file leaves the current route as it is, because it is not cleared first.
    if (!platform::ReadLines(RouteFilePath(), lines)) {
        return;
    }
    ReadRouteLines(lines);
}

void Route::ReadRouteLines(const std::vector<std::string>& lines) {
    // The route is cleared before parsing, so after NavaidMissing it stays empty. TooManyPoints
    // still loads the points that were parsed.
    RemoveAllRoutePoints();
    RouteFileContents contents = ParseRouteFile(lines, database_);
    switch (contents.status) {
        case RouteFileStatus::NavaidMissing:
            platform::MessageBox(route_detail::kNavaidNotFoundMessage, {}, MbIcon::Information);
            break;
        case RouteFileStatus::TooManyPoints:
            platform::MessageBox(route_detail::kTooManyPointsMessage, {}, MbIcon::Stop);
            points_ = std::move(contents.points);
            break;
        case RouteFileStatus::Read:
            points_ = std::move(contents.points);
            break;
    }
    // The map is redrawn for every outcome, including an empty route.
    host_->RedrawAll(true);
}

}  // namespace trevalo
