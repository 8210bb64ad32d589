// "Teilen": the set-up shown, as a lesson link for the pupils' devices and
// as a QR code of it that a tablet's camera reads from the back of a room;
// on the desktop also as its own command line. A link needs the address of
// the web edition: the page's own, or on the desktop the one a school sets.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "commands/arrangement.h"
#include "commands/lesson_options.h"
#include "scene/raster.h"

namespace orbivast {

// The QR code's side, quiet zone included, at least: a phone's camera
// reads it across a classroom from a projected picture of this size.
inline constexpr int kShareCodeSmallest = 200;
// The longest link made into a code: far longer than any school's address
// with every option, far shorter than a code can hold.
inline constexpr std::size_t kLongestSharedLink = 1000;

// Where the web edition is, as the desktop's "Teilen" asks for it:
// "https://schule.example/orbivast/" or a page in it. Empty when it is fine;
// else the German problem, marked for translation. Only an http or https
// address without spaces or control characters is taken: nothing given is
// ever opened, and a link must not turn into something else on a pupil's device.
const char* PageAddressProblem(std::string_view address);

// The link that opens `setup` from the page at `address` (its own query and
// fragment left out).
std::string ShareLink(std::string_view address, const LessonSetup& setup);

// The QR code of `text` as a picture of black modules on white with its
// quiet zone, each module a square of whole pixels, as large as `side`
// allows but never smaller than kShareCodeSmallest across; none where the
// text is longer than kLongestSharedLink.
std::optional<Bitmap> ShareCodePicture(std::string_view text, int side);

// What "Teilen" shows, all of it finished in the language shown.
struct ShareView {
    bool shown = false;
    std::string link;         // empty while there is no address
    std::string note;         // what to do with it, or why there is no link
    std::optional<Bitmap> code;
    bool addressShown = false;  // the desktop's field for the web edition's address
    std::string address;
    bool commandLineShown = false;  // "Befehlszeile kopieren"
};

// The share panel's parts, in the panel's pixels, for a panel `width`
// wide: the code at the left and the words beside it where there is room
// for both, else the code above them; `controlHeight` for its buttons and
// field (a finger's on a touch screen); a `codeSide` of 0 for a panel with
// no code. The panel is as high as they need.
inline constexpr int kShareMargin = 16;  // round the panel's parts
struct SharePanelLayout {
    Box code, note, link, addressLabel, address, commandLine, close;
    int height = 0;
};
SharePanelLayout LayOutSharePanel(int width, int codeSide, int controlHeight, bool withAddress);

}  // namespace orbivast
