// Where the controls around the original form stand, for the space a
// screen gives the window. The form itself (the white frame with the strip,
// the run controls and the light-cone panel) never moves and keeps its
// pixels; the language bar, the instruments, the universe choice, the notes
// and the status line take the room beside or below it.
#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace orbivast {

// A control's place in the client area: left and top included, right and
// bottom (left + width, top + height) excluded, in CSS or logical pixels.
struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
    bool operator==(const Box&) const = default;
};

bool Overlap(const Box& a, const Box& b);
bool Inside(const Box& inner, const Box& outer);

// The original form's part of the client area: the white frame (8 .. 1025
// across, 8 .. 425 down), what lies in it and its margin. Nothing else is
// placed there.
inline constexpr Box kOriginalForm{0, 0, 1033, 430};
// The information page as designed, over the form. While it is shown it
// covers every control, also beside and below the form.
inline constexpr Box kInformationPage{8, 8, 1017, 681};
// The client area the window was designed with, instruments below the form.
inline constexpr int kDesignedClientWidth = 1052;
inline constexpr int kDesignedClientHeight = 882;

enum class ArrangementKind {
    Designed,    // the instruments below the form, as the window was designed
    SideColumn,  // a laptop: switches and caption beside the form, readouts and diagram below it
    Stacked,     // a tablet or a phone: the form's parts one below the other, scaled for touch
};

// A part of the original form (or a picture) moved and scaled as a whole,
// from its top left corner; its place gives its size before scaling.
struct ScaledPart {
    std::string_view name;
    int left = 0;
    int top = 0;
    double scale = 1;
    bool shown = true;
    bool operator==(const ScaledPart&) const = default;

    Box ScaledBox(const Box& designed) const;
};

struct Arrangement {
    ArrangementKind kind = ArrangementKind::Designed;
    int width = kDesignedClientWidth;  // of the client area
    int height = kDesignedClientHeight;
    // Each control placed, by its name (object name and page id).
    std::vector<std::pair<std::string_view, Box>> places;
    // Only for a front end that can scale the form's parts: each of them,
    // where it stands and how large (as designed outside Stacked).
    std::vector<ScaledPart> scaledParts;
    // The smallest text the placed controls show, in pixels; 0 for their own.
    int smallestText = 0;
    // Beamer on a large screen (a projector): the client area is shown
    // enlarged to fill the screen, as the zoom shows it, so that everything
    // the class reads is larger, the diagram too, and nothing stays empty.
    bool zoomToFill = false;
    // Whether what is placed below the client area is cut off, unseen:
    // stacked, the open information page ends the client area.
    bool cutOffBelow = false;

    // The smallest text of the placed `control`; 0 for its own sizes.
    int SmallestTextOf(std::string_view control) const;

    // Precondition: `control` is placed.
    Box PlaceOf(std::string_view control) const;
};

// How high the front end's font sets a control's text at `width`: the
// lesson notes ("LessonNotes"), the status line ("StatusLine") and the
// information page's texts; 0 for no text or one not shown.
using TextHeightAt = std::function<int(std::string_view control, int width)>;

// What is shown besides the form, as far as it needs room.
struct ShownNow {
    bool informationPage = false;
    bool lightConePanel = false;
    bool beamer = false;
    // The share panel holds the web edition's address and the command line
    // (the desktop's; the page links to itself).
    bool shareAddress = false;
    // The share panel shows a code: not while there is no link to share.
    bool shareCode = true;
};

// Where a part of the form (or a picture) stands as designed, in the client
// area, and how large it is.
using DesignedPlaceOf = std::function<Box(std::string_view part)>;

// The arrangement for a client area of `availableWidth` x `availableHeight`
// (the window's inside, or the browser's viewport): the designed one where
// it fits or where the screen is too narrow for a side column, else the side
// column, whose diagram and readouts take the height left below the form
// (from kSmallestDiagramHeight to the designed one). Texts that need more
// room than their place push what lies below them down, never over it.
// While the information page is shown, the client area holds it whole, and
// it covers every place but the key list's; stacked, its text reflows in the
// width as high as the front end sets it ("Image2", "DarkEnergyPage"), with
// its buttons below, and the client area ends with it (cutOffBelow).
// Under Beamer, where the screen is large enough (a full-HD projector), it
// gets the side column at its widest, to be shown enlarged to fill the
// screen (zoomToFill), read from the back of the room.
// A front end that can move and scale the form's parts gives their designed
// places: where the form is too wide for the screen (a tablet, a phone) it
// gets the stacked arrangement, with every part inside the width: the run's
// and the location's panels laid out anew with every control large enough
// for a finger (each placed in its panel's pixels), and what a paused run
// shows (the strip, the run's buttons, the caption, the diagram) on the
// first screen; there a closed light-cone panel leaves no gap.
Arrangement ArrangementFor(int availableWidth, int availableHeight, const TextHeightAt& textHeight,
                           const ShownNow& shown = {}, const DesignedPlaceOf& formParts = {});

}  // namespace orbivast
