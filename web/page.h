// The page's side of what the program shows besides its controls' state:
// the address's query, the languages, the notes, the help, the zoom. Each
// call only shows or reads; the program decides.
#pragma once

#include <string>
#include <vector>

#include "commands/arrangement.h"

namespace orbivast::page {

// The address's query, with its leading '?', as the browser gives it.
std::string Query();
// The page's own address, as the browser shows it.
std::string Address();
// The browser's languages, most preferred first ("en-US", "de").
std::vector<std::string> BrowserLanguages();
// The languages the page carries ("de", "en", ...), German first.
std::vector<std::string> Languages();

// Shows every text, name, tooltip and picture in the language `code`, one of
// Languages(), and selects it in the language box.
void ShowLanguage(const std::string& code);
// Says `text` in the live region.
void Announce(const char* text);
void ClearAnnouncement();

// Shows `text` in the lesson notes and each of its lines on the console.
void ShowLessonNotes(const std::string& text);
void SetSpeedBar(int position);
// Sets a select's chosen entry or a range's position, as the program shows
// it; the page reports no change for it.
void SetControlValue(const char* id, int value);

// Lets the keys named in `keys` (as the shortcut table names them, separated
// by spaces) reach the program instead of the browser.
void ClaimKeys(const std::string& keys);

struct ZoomRoom {
    double width, height;          // the page's view, CSS pixels: the browser window's inside less its scroll bars
    double formWidth, formHeight;  // the window's, unscaled
    double devicePixelRatio;
};
ZoomRoom MeasureZoomRoom();
// How high the text of the element `id` sets at `width` CSS pixels; 0 for none.
int TextHeight(const std::string& id, int width);
// Puts the control `id` (a check box with the box round it) at its place;
// a canvas gets as many pixels as its place.
void PlaceControl(const std::string& id, int left, int top, int width, int height);
// Where a part of the window was made to stand, and how large it is.
Box DesignedPlace(const std::string& id);
// Moves the part `id` and scales it from its top left corner; hides it unless `shown`.
void PlacePart(const std::string& id, int left, int top, double scale, bool shown);
// Sets every text of the control `id` at least `size` px high; 0 for its own sizes.
void SetSmallestText(const std::string& id, int size);
// The window's size, its controls placed in it, and the arrangement's
// name ("designed", "side-column", "stacked"), which the style sheet reads;
// `cutOffBelow`: what lies below that size is not shown.
void SizeForm(int width, int height, const char* arrangement, bool cutOffBelow);
// Sets the content of the element `id` to `html`, which the program wrote.
void SetHtml(const std::string& id, const std::string& html);
// Scales the window by `scale` from its top left corner; 1 shows it as made.
void ScaleForm(double scale);
// Asks the browser for full screen, or leaves it; a browser may refuse.
void RequestFullScreen(bool on);

}  // namespace orbivast::page
