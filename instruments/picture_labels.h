// Names written on the strip and on the light-cone plot where a set-up
// draws what the original never did: the event horizon's line, the start
// line of a galaxy placed elsewhere, and the scale the plot was fitted to.
// The three built-in set-ups of the original universe get none, so that they
// look as they always have. Each label stands at a pixel of its picture;
// the front ends write it there in their own font (11 px).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "instruments/diagrams.h"
#include "models/model_state.h"

namespace orbivast {

// What the strip and the light-cone plot carry besides their pixels, finished:
// in the language shown, numbers written in its way.
struct PictureLabels {
    std::vector<DiagramLabel> strip;      // at strip pixels
    std::vector<DiagramLabel> lightCone;  // at pixels of the 180 x 361 plot
    bool operator==(const PictureLabels&) const = default;
};

using LabelText = std::function<std::string(const char* german)>;

// The strip's labels in `scene` with the models as they are: "Ereignishorizont"
// beside the violet line at the top while it is on the strip, and "Start"
// beside the start line at the bottom where the galaxy started elsewhere
// than the scene's built-in location. None with the chain.
std::vector<DiagramLabel> StripLabels(Choice scene, const ModelState& models, const LabelText& translate);

// The light-cone plot's scale where it is fitted (none: the location's own
// scale, which has no label): how many plot pixels 100 pixels of distance
// and 100 units of time take, in the top corner the path does not end in.
std::vector<DiagramLabel> LightConeScaleLabels(const std::optional<LightConeScale>& scale, char decimalMark,
                                               const LabelText& translate);

}  // namespace orbivast
