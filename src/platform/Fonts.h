#pragma once
// The program's texts name the Windows face "ＭＳ Ｐゴシック"; Qt is told to draw it with the
// IPA Gothic fonts of Debian (fonts-ipafont-gothic).
namespace lumadesk {

inline constexpr const char* kDefaultFace = "ＭＳ Ｐゴシック";

void InstallFontSubstitutes();

} // namespace lumadesk
