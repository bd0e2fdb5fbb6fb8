// The machine's TrueType files that the tests preview, install and read, all
// from the font packages `make test` installs (fonts-dejavu-core,
// fonts-liberation, fonts-liberation2). One place names them.
#ifndef GLYVANT_TESTS_HOST_FONTS_H
#define GLYVANT_TESTS_HOST_FONTS_H

namespace hostfonts {

constexpr char DejaVuDir[] = "/usr/share/fonts/truetype/dejavu";
constexpr char LiberationDir[] = "/usr/share/fonts/truetype/liberation";
constexpr char Liberation2Dir[] = "/usr/share/fonts/truetype/liberation2";

constexpr char DejaVuSans[] = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr char DejaVuSerif[] = "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf";
constexpr char DejaVuSerifBold[] = "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf";
constexpr char DejaVuSansCondensedBoldOblique[] =
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-BoldOblique.ttf";
constexpr char LiberationSerif[] = "/usr/share/fonts/truetype/liberation/LiberationSerif-Regular.ttf";

}  // namespace hostfonts

#endif
