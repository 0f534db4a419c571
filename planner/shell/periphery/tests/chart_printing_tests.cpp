/*
 * Tests that printing a route's charts gives a flight plan page and then one approach chart for
 * each airport end of the route. It checks this twice: once through the page images a recording
 * print target keeps, and once as a PDF that poppler-utils reads back. RunTool runs a shell
 * command and gathers its standard output. WithLigaturesExpanded turns ligature glyphs back into
 * plain letters so the expected words can match. HasInk samples pixels to show that a page is not
 * blank. The fixture's Trip builds the four-point route from SPF to OTR through a VOR and an NDB,
 * and both tests print that route.
 */
#include "periphery/chart_printing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <utility>

#include "platform/paths.h"
#include "qtplatform/print_target.h"
#include "route_fixture.h"

namespace trevalo {
namespace {

using testing::AirportPoint;
using testing::NavaidPoint;

// Runs a program of poppler-utils; its standard output.
std::string RunTool(const std::string& command) {
    // The output stays empty when popen fails or the command prints nothing, and callers read
    // empty as "not available" (as with `command -v pdftotext`).
    std::string output;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
        ::pclose(pipe);
    }
    return output;
}

// The text as written: a font may set "fi", "fl" and the like as one ligature glyph,
// which pdftotext reads back as that glyph.
std::string WithLigaturesExpanded(std::string text) {
    // Each entry pairs one ligature code point, which is several bytes in UTF-8, with the letters
    // it stands for.
    static const std::pair<std::string_view, std::string_view> kLigatures[] = {
        {"\uFB00", "ff"}, {"\uFB01", "fi"}, {"\uFB02", "fl"}, {"\uFB03", "ffi"}, {"\uFB04", "ffl"}};
    for (const auto& [glyph, letters] : kLigatures)
        for (std::size_t at = text.find(glyph); at != std::string::npos; at = text.find(glyph, at + letters.size()))
            text.replace(at, glyph.size(), letters);
    return text;
}

// Looks only at every third pixel in each direction; any sampled pixel with a gray value under 128
// counts as ink, so an all-white page returns false.
bool HasInk(const QImage& page) {
    for (int y = 0; y < page.height(); y += 3)
        for (int x = 0; x < page.width(); x += 3)
            if (qGray(page.pixel(x, y)) < 128) return true;
    return false;
}

class ChartPrintingTest : public testing::RouteWorldTest {
protected:
    // The two airport ends differ on purpose: the start has no holding and the end has a 10 nm
    // one, which the charts show as "No Holding" and "10nm".
    void Trip() {
        CRoutePoint start = AirportPoint(*database_, spf_, true);
        start.holding = kNoHolding;
        CRoutePoint end = AirportPoint(*database_, otr_, true);
        end.holding = kHolding10Nm;
        route_->Points() = {start, NavaidPoint(*database_, vorSpf_, 45, kVor1Role), NavaidPoint(*database_, ndbOt_),
                            end};
    }
};

TEST_F(ChartPrintingTest, TheFlightPlanThenOneApproachChartPerAirport) {
    Trip();
    qtplatform::PrintRecorder printed;
    // Default options print to the recorder declared above, which keeps every job for as long as
    // it lives.
    ASSERT_TRUE(qtplatform::Print({}, ChartPrintJob(*database_, *route_)));
    ASSERT_EQ(printed.jobs().size(), 1u);
    const auto& job = printed.jobs()[0];
    // Three pages: the flight plan, then one approach chart for each of the two airport points;
    // the navaids between them add no page.
    EXPECT_EQ(job.pageCount, 3);
    ASSERT_EQ(job.pages.size(), 3u);
    for (const QImage& page : job.pages) EXPECT_TRUE(HasInk(page));

    // A route made only of navaids has no approach chart, so only the flight plan prints; this job
    // is index 1 because the recorder keeps the first one.
    route_->Points() = {NavaidPoint(*database_, vorSpf_), NavaidPoint(*database_, ndbOt_)};
    ASSERT_TRUE(qtplatform::Print({}, ChartPrintJob(*database_, *route_)));
    EXPECT_EQ(printed.jobs()[1].pageCount, 1);
}

TEST_F(ChartPrintingTest, ThePdfHoldsTheChartsTexts) {
    if (RunTool("command -v pdftotext").empty()) GTEST_SKIP() << "poppler-utils is not installed";
    Trip();
    // The planner gets a Windows-style path; HostPath gives the host file that the poppler tools
    // open.
    const std::string pdf = "C:\\Quillet\\Charts.pdf";
    ASSERT_TRUE(qtplatform::Print({.target = qtplatform::PrintTarget::PdfFile, .pdfFile = pdf},
                                  ChartPrintJob(*database_, *route_)));
    const std::string host = platform::HostPath(pdf).string();
    // `-f N -l N` limits pdftotext to one page and the final "-" sends the text to standard
    // output; the host path is single-quoted for the shell.
    const auto pageText = [&host](int page) {
        return WithLigaturesExpanded(RunTool("pdftotext -layout -f " + std::to_string(page) + " -l " +
                                             std::to_string(page) + " '" + host + "' -"));
    };
    struct Expected {
        int page;
        std::vector<std::string> texts;
    };
    // A string only has to appear somewhere in its page's text; neither order nor position is
    // checked.
    const Expected expected[] = {
        {1, {"From", "KSPF", "To", "KOTR", "SPF", "045", "0", "9", "18", "27"}},
        {2,
         {"KSPF", "Springfield Regional", "Atis", "118.25", "ISPF", "110.30", "270", "Alt: 1234'", "RWY L28", "RWY 28L",
          "No Holding", "flight simulation use ONLY"}},
        {3, {"KOTR", "RWY R18", "IOTR", "10nm", "Alt Range:"}},
    };
    // On failure, the whole page text is printed along with the missing string.
    for (const Expected& e : expected) {
        const std::string text = pageText(e.page);
        for (const std::string& wanted : e.texts)
            EXPECT_NE(text.find(wanted), std::string::npos) << "page " << e.page << " lacks " << wanted << "\n" << text;
    }
    EXPECT_EQ(pageText(2).find("RWY 92"), std::string::npos);

    // The approach chart as an image, as the docs show it.
    RunTool("pdftoppm -png -r 40 -f 2 -l 2 '" + host + "' '" + host + "-page'");
    // pdftoppm names its output from the given prefix plus the page number, so page 2 at 40 dpi
    // lands at host + "-page-2.png".
    const QImage image(QString::fromStdString(host + "-page-2.png"));
    ASSERT_FALSE(image.isNull());
    EXPECT_TRUE(HasInk(image));
}

}  // namespace
}  // namespace trevalo
