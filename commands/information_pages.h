// The information pages ("Info" and its second page, "Mehr: dunkle
// Energie") as text with their formulas: a title, then sections, each a
// heading, formula lines and bulleted points. Both front ends set them from
// here: the desktop on its 820 x 600 picture, the web page as HTML text that
// reflows on a phone. Every text comes finished in the language shown.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "commands/arrangement.h"

namespace orbivast {

// One run of a formula line; a line's runs are set left to right along
// one baseline, as formulas are set in print.
struct FormulaRun {
    enum class Kind {
        Words,      // upright words, in the language shown: "Hubble-Gesetz:"
        Math,       // letters in italics; digits, brackets and operators upright
        Subscript,  // math, smaller and lowered
        Fraction,   // `text` over `denominator`, both math, on a bar
        Space,      // `ems` of the formula's type size
    };
    Kind kind = Kind::Math;
    std::string text;
    std::string denominator;
    double ems = 0;
};
using FormulaLine = std::vector<FormulaRun>;

struct InformationSection {
    std::string heading;
    std::vector<FormulaLine> formulas;  // below the heading, before the points
    std::vector<std::string> points;
};

struct InformationPageText {
    std::string title;
    std::vector<InformationSection> sections;
};

// The translation context of the pages' texts.
inline constexpr const char* kInformationPagesContext = "InformationPages";
// Looks a German text of the pages up in the language shown, in their context.
using TranslateText = std::function<std::string(const char* german)>;

// The first page: the galaxy chain, Hubble's law and the photon.
InformationPageText GalaxiesPageText(const TranslateText& translate);
// The second: dark energy, the Hubble radius and the horizons. It says where
// the universe's controls stand, which depends on the arrangement shown.
InformationPageText DarkEnergyPageText(ArrangementKind arrangement, const TranslateText& translate);

}  // namespace orbivast
