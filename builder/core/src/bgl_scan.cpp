/*
 * Runs a scenery scan and turns what it found into an outcome and a message. ScanForDatabases
 * scans the scenery files found under the request's folder and drive roots and classes the result
 * as Stopped, NothingFound or Found. WriteScanReport then writes the databases only for Found,
 * turning it into Written or WriteFailed, and RunBglScan calls the two in that order.
 * ScanOutcomeMessage gives text for NothingFound and WriteFailed and an empty string for every
 * other outcome.
 */
#include "gathrel/bgl_scan.h"

#include "gathrel/replace_question.h"
#include "platform/text.h"

namespace gathrel {

namespace {

constexpr const char* kNothingFoundMessage =
    "No airport or navaid was found in the scenery files ('*.bgl').\n"
    "The databases were left as they were.";
constexpr const char* kWriteFailedMessage =
    "The databases could not be written:\n%s\nThe databases were left as they were.";

}  // namespace

ScanReport ScanForDatabases(const ScanRequest& request, ScanProgress& progress) {
    ScanReport report;
    report.result = ScanScenery(FindSceneryFiles(request.sceneryFolder, request.driveRoots), progress);
    // Stopped is tested first, so a scan stopped partway is never written, even when it had
    // already gathered lines.
    if (report.result.stopped) {
        report.outcome = ScanOutcome::Stopped;
    } else if (report.result.FoundNothing()) {
        report.outcome = ScanOutcome::NothingFound;
    } else {
        report.outcome = ScanOutcome::Found;
    }
    return report;
}

void WriteScanReport(ScanReport& report, const DatabasePaths& targets, ScanProgress& progress) {
    if (report.outcome != ScanOutcome::Found) return;
    report.outcome = WriteScanDatabases(report.result, targets, progress, report.failedPath) ? ScanOutcome::Written
                                                                                             : ScanOutcome::WriteFailed;
}

ScanReport RunBglScan(const ScanRequest& request, ScanProgress& progress) {
    ScanReport report = ScanForDatabases(request, progress);
    WriteScanReport(report, request.targets, progress);
    return report;
}

std::string ScanOutcomeMessage(const ScanReport& report) {
    switch (report.outcome) {
        case ScanOutcome::NothingFound:
            // The notice of unread files comes first, so the user sees which scenery files were
            // cut short or empty before being told nothing was found.
            return UnreadFilesNotice(report.result.endedEarly, report.result.heldNothing) + kNothingFoundMessage;
        case ScanOutcome::WriteFailed:
            return platform::Format(kWriteFailedMessage, report.failedPath.c_str());
        case ScanOutcome::Written:
        case ScanOutcome::Found:
        case ScanOutcome::Stopped:
            break;
    }
    return {};
}

}  // namespace gathrel
