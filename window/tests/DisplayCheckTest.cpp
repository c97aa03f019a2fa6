/*
 * Checks what DisplayCheck answers when asked why the window cannot open on a display. Machine
 * stands for a computer, and its whyNoDisplay() hands the variables, plugins and running servers
 * to a DisplayCheck as functions and a list, so the answers come from the table and not from the
 * computer running the tests. No value means that some platform can start; otherwise the text says
 * what is missing.
 */
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <string>

#include "window/DisplayCheck.h"

namespace {

// A machine with these variables, these platform plugins and these display servers up.
struct Machine {
    std::map<std::string, std::string> variables;
    // Everything installed unless a row says otherwise; the servers below are down by default.
    std::vector<std::string> platforms = {"offscreen", "wayland", "wayland-egl", "xcb"};
    bool xUp = false;
    bool waylandUp = false;

    std::optional<std::string> whyNoDisplay() const {
        // A variable that is not set reads as an empty string. The lambdas hold this machine's
        // address, which is enough because the DisplayCheck is gone by the end of the statement.
        return DisplayCheck({[this](const char* name) {
                                 const auto found = variables.find(name);
                                 return found == variables.end() ? std::string() : found->second;
                             },
                             platforms, [this] { return xUp; }, [this] { return waylandUp; }})
            .whyNoDisplay();
    }
};

const std::vector<std::string> kWithoutWayland = {"offscreen", "xcb"};

}  // namespace

// The platforms Qt tries, in its order: the window starts when any of them can.
TEST(DisplayCheck, StartsWhenAPlatformQtTriesCanStart) {
    // In "bogus;XCB" one usable name is enough, whatever its case, and of
    // "offscreen:configfile=/x.json" only the part before the colon names the platform. Offscreen
    // needs no server.
    const Machine cases[] = {
        {.variables = {{"DISPLAY", ":0"}}, .xUp = true},
        {.variables = {{"WAYLAND_DISPLAY", "wayland-1"}}, .waylandUp = true},
        {.variables = {{"XDG_SESSION_TYPE", "wayland"}}, .waylandUp = true},  // wayland-0
        // Qt falls back to X when the Wayland display does not answer or has no plugin.
        {.variables = {{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":0"}}, .xUp = true},
        {.variables = {{"WAYLAND_DISPLAY", "wayland-1"}, {"DISPLAY", ":0"}},
         .platforms = kWithoutWayland,
         .xUp = true,
         .waylandUp = true},
        {.variables = {{"QT_QPA_PLATFORM", "offscreen:configfile=/x.json"}}},
        {.variables = {{"QT_QPA_PLATFORM", "bogus;XCB"}, {"DISPLAY", ":0"}}, .xUp = true},
        {.variables = {{"QT_QPA_PLATFORM", "wayland-egl"}}, .waylandUp = true},
    };
    for (const Machine& machine : cases) {
        // Every row here needs at least one variable, since the first in the map's order labels
        // it.
        SCOPED_TRACE(machine.variables.begin()->second);
        EXPECT_EQ(machine.whyNoDisplay(), std::nullopt);
    }
}

// When both platforms were tried, the Wayland reason comes first and the X reason follows after ",
// and".
TEST(DisplayCheck, NamesWhatIsMissingForEachPlatformTried) {
    const struct {
        Machine machine;
        const char* why;
    } cases[] = {
        {{.variables = {}, .xUp = true, .waylandUp = true},
         "neither DISPLAY nor WAYLAND_DISPLAY is set"},
        {{.variables = {{"DISPLAY", ":9"}}}, "the display ':9' does not answer"},
        {{.variables = {{"QT_QPA_PLATFORM", "xcb"}}, .xUp = true}, "DISPLAY is not set"},
        {{.variables = {{"WAYLAND_DISPLAY", "w-1"}}, .xUp = true},
         "the Wayland display 'w-1' does not answer, and DISPLAY is not set"},
        {{.variables = {{"WAYLAND_DISPLAY", "w-1"}, {"DISPLAY", ":0"}},
          .platforms = kWithoutWayland,
          .waylandUp = true},
         "Qt's Wayland plugin is not installed (Debian's package qt6-wayland), and the display "
         "':0' does not answer"},
        {{.variables = {{"QT_QPA_PLATFORM", "wayland"}}, .xUp = true},
         "the Wayland display 'wayland-0' does not answer"},
        {{.variables = {{"QT_QPA_PLATFORM", "bogus"}},
          .platforms = kWithoutWayland,
          .xUp = true,
          .waylandUp = true},
         "QT_QPA_PLATFORM names 'bogus', a platform Qt does not have (it has offscreen, xcb)"},
        {{.variables = {{"DISPLAY", ":0"}}, .platforms = {"offscreen"}, .xUp = true},
         "Qt's default platform 'xcb', a platform Qt does not have (it has offscreen)"},
        {{.variables = {{"QT_QPA_PLATFORM", "a\nb"}}, .platforms = kWithoutWayland},
         "QT_QPA_PLATFORM names 'a\\x0ab', a platform Qt does not have (it has offscreen, xcb)"},
    };
    for (const auto& [machine, why] : cases) {
        SCOPED_TRACE(why);
        // Wrapped so that the texts are compared and not the pointers, and so that a missing
        // reason fails as well.
        EXPECT_EQ(machine.whyNoDisplay(), std::optional<std::string>(why));
    }
}
