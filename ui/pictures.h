#pragma once

// The program's built-in pictures, drawn in code so that their sources stay
// editable: the axes of the light-cone diagram, the information pages, the
// credit line under it and the application icon.
//
// All need a QGuiApplication (fonts and pixmaps), none keeps any state.

#include <QIcon>
#include <QImage>
#include <QString>

#include "commands/information_pages.h"

// 200 x 385, RGB32, white with black 1-px axes (no antialiasing on the lines).
// Vertical axis: column 10, rows 0..370 inclusive, open arrowhead with tip
// (10, 0) and arms to (7, 5) and (12, 5). Horizontal axis: row 370, columns
// 10..197 inclusive, open arrowhead with tip (197, 370) and arms to (190, 366)
// and (190, 373). Both arm end points are painted. "Zeit" reads upwards inside
// columns 0..8, rows 3..33; "Entfernung" lies inside columns 133..182, rows
// 374..382; neither touches a line.
QImage MakeLightConeAxes();

// The information page `page` set on a picture 820 x 600, RGB32, black text
// on white, with a white margin of kInformationPageMargin on every side
// where the text fits (InformationPageTextBottom says whether it does).
QImage MakeInformationPage(const orbivast::InformationPageText& page);
inline constexpr int kInformationPageMargin = 36;
// How far down the text of `page` reaches on that picture, in pixels from its top.
int InformationPageTextBottom(const orbivast::InformationPageText& page);

// The information page in the language shown: the galaxy chain and the photon.
QImage MakeInformationPage();
// Its second page: dark energy and the horizons, with the universe's controls
// where `arrangement` puts them.
QImage MakeDarkEnergyPage(orbivast::ArrangementKind arrangement = orbivast::ArrangementKind::Designed);

// One line of text for the label under the page; fits 182 px at 13 px.
QString CreditLine();

// The application icon in every size from 16 to 256 pixels (resources/icons).
QIcon OrbivastIcon();
