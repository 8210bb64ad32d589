// Orbivast in the browser: the same commands and models as the desktop
// program, shown by the page this is compiled into.
#include <emscripten.h>

#include <algorithm>

#include <string>
#include <string_view>

#include "commands/form_commands.h"
#include "commands/lesson_options.h"
#include "web/page.h"
#include "web/web_view.h"

namespace {

// clang-format off
// Test runs may ask for unpaced frames with the address's "?pace=off".
EM_JS(int, PageWantsPace, (), { return new URLSearchParams(location.search).get("pace") === "off" ? 0 : 1; });
// clang-format on

// The page wakes at display refreshes, or after 250 ms where none come
// (a hidden tab): the frames due meanwhile still run.
constexpr int kPageSlotsBehindBeforeRestart = 250;

// The page's own parameters, which are no lesson options.
constexpr std::string_view kPageParameters[] = {"pace"};

// The query without the page's own parameters, for the lesson options.
std::string LessonQuery(std::string_view query) {
    if (query.starts_with('?')) query.remove_prefix(1);
    std::string kept;
    while (!query.empty()) {
        const std::string_view part = query.substr(0, query.find('&'));
        query.remove_prefix(std::min(part.size() + 1, query.size()));
        const std::string_view name = part.substr(0, part.find('='));
        bool pageOwn = false;
        for (std::string_view own : kPageParameters) pageOwn = pageOwn || name == own;
        if (!pageOwn) (kept += kept.empty() ? "" : "&") += part;
    }
    return kept;
}

// The program lives as long as the page: main sets it up and returns, and
// the page calls in for every event and for the display refreshes a run
// asks for. Never freed; the runtime stays (no EXIT_RUNTIME) with it.
struct Program {
    orbivast::WebView view;
    orbivast::FormCommands commands{view, kPageSlotsBehindBeforeRestart};
};
Program* program = nullptr;

}  // namespace

// The page's calls (see glue.js).
extern "C" {

// The page queued events.
EMSCRIPTEN_KEEPALIVE void OrbivastTakeEvents() {
    if (program) program->view.TakeEvents();
}

// The display refresh the program asked for.
EMSCRIPTEN_KEEPALIVE void OrbivastRefresh() {
    if (program) program->view.Refresh();
}

}  // extern "C"

int main() {
    program = new Program;
    orbivast::WebView& view = program->view;
    orbivast::FormCommands& commands = program->commands;
    view.Attach(commands);
    commands.SetPaced(PageWantsPace() != 0);
    commands.FormCreate();
    commands.SetShareAddress(orbivast::page::Address(), true);
    view.ShowStartLanguageAndKeys();
    commands.FormActivate();
    view.ApplyLesson(orbivast::ParseUrlQuery(LessonQuery(orbivast::page::Query())));
    view.ReadyForInput();
    return 0;
}
