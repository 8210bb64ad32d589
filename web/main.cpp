// Orbivast in the browser: the same commands and models as the desktop
// program, shown by the page this is compiled into.
#include <emscripten.h>

#include <string_view>

#include "commands/form_commands.h"
#include "web/web_view.h"

namespace {

// A page wakes at display refreshes, so a refresh's worth of frames (and a
// late one's) must be allowed to catch up without restarting the schedule.
constexpr int kSlotsBehindBeforeRestart = 100;

// clang-format off
// Test runs may ask for unpaced frames with the address's "?pace=off".
EM_JS(int, PageWantsPace, (), { return new URLSearchParams(location.search).get("pace") === "off" ? 0 : 1; });
// clang-format on

}  // namespace

int main() {
    orbivast::WebView view;
    orbivast::FormCommands commands(view, kSlotsBehindBeforeRestart);
    view.Attach(commands);
    commands.SetPaced(PageWantsPace() != 0);
    commands.FormCreate();
    commands.FormActivate();
    while (!commands.Ended()) view.WaitForEvents();
    return 0;
}
