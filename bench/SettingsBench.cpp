// Reading and writing a settings file of 1,000,000 sections (a file grown by hand or by another
// program): the start's read (the file loaded and every main-window key read) and the close's
// write (the file loaded, every main-window key written, the file saved). The program's own
// sections come after the others, so every lookup has the whole file before it.
#include "platform/IniFile.h"
#include "settings/PhotoSettings.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace lumadesk;

constexpr int kSections = 1000000;

// The file, made once and kept in the temporary folder for later runs.
std::string SettingsOf1mSections()
{
    static const std::string path = [] {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "lumadesk_bench_1m_sections.ini";
        std::string text;
        text.reserve(static_cast<std::size_t>(kSections) * 24);
        for (int i = 0; i < kSections; ++i)
            text += "[Other" + std::to_string(i) + "]\r\nKey=" + std::to_string(i) + "\r\n";
        text += "[Photo]\r\nVer=1.9\r\nGFile=/pictures/a.jpg\r\n[Style]\r\nFit=1\r\n";
        std::ofstream(file, std::ios::binary | std::ios::trunc).write(text.data(), static_cast<std::streamsize>(text.size()));
        return file.string();
    }();
    return path;
}

void settings1mSectionsRead(benchmark::State& state)
{
    const std::string path = SettingsOf1mSections();
    for (auto _ : state) {
        IniFile ini;
        if (!ini.Load(path)) {
            state.SkipWithError("the settings file cannot be read");
            return;
        }
        TPhotoFields f;
        TPhotoControlValues c;
        LoadSettings(ini, f, c);
        benchmark::DoNotOptimize(f);
    }
}

void settings1mSectionsWrite(benchmark::State& state)
{
    const std::string source = SettingsOf1mSections();
    const std::string path = source + ".written";
    std::filesystem::copy_file(source, path, std::filesystem::copy_options::overwrite_existing);
    TPhotoFields f;
    TPhotoControlValues c;
    for (auto _ : state) {
        IniFile ini;
        std::string error;
        if (!ini.Load(path, &error) || (SaveSettings(ini, f, c, nullptr), !ini.Save(&error))) {
            state.SkipWithError(error.c_str());
            return;
        }
    }
    std::filesystem::remove(path);
}

} // namespace

BENCHMARK(settings1mSectionsRead)->Name("settings_1m_sections_read")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(settings1mSectionsWrite)->Name("settings_1m_sections_write")->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
