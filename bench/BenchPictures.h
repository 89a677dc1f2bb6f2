#pragma once
// Deterministic test pictures for the benchmarks: a photo-like mix of smooth gradients, a few
// soft shapes and fine noise, so that both the pixel routines and a JPEG codec see realistic
// data. The same picture is written as a PPM for the side-by-side decoder timing.
#include "components/Bitmap24.h"

#include <string>

namespace lumadesk::bench {

Bitmap24 MakeTestPicture(int width, int height);

// Writes the picture as a binary PPM; returns false when the file cannot be written.
bool WritePpm(const Bitmap24& picture, const std::string& path);

// A field of /proc/self/status in kB (VmRSS: resident now, VmHWM: resident at its peak); -1
// when there is none.
long StatusKb(const char* field);

// The 24-MP JPEG the render benchmarks decode (RenderBench.cpp).
std::string Jpeg24mp();

// The peak memory mode: prints its figures, returns the exit code (PreloadBench.cpp).
int PeakRss24mp(const std::string& jpeg);
// The same over a slideshow of twenty steps (PreloadBench.cpp).
int SlideshowPeakRss24mp();

// The window thread's longest stall while the save command writes a 24-MP PNG at the best
// compression: prints its figure, returns the exit code (SaveBench.cpp).
int SaveStall24mp();

// The share of slideshow steps that show the picture decoded ahead, with the music in random
// order: prints its figure, returns the exit code (ShowBench.cpp).
int PreloadedShareWithRandomMusic();

// Starts a command and prints the milliseconds until it maps its first window; returns the exit
// code (WindowTiming.cpp).
int TimeToWindow(char** command);

} // namespace lumadesk::bench
