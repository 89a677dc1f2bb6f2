#pragma once
// The main window and the options dialog as the program makes them, over real folders of small
// generated pictures in a temporary program folder, on the fake platform (virtual time, scripted
// random numbers, dialogs and messages).
#include "components/picture/BmpCodec.h"
#include "components/picture/JpegCodec.h"
#include "components/picture/PngCodec.h"
#include "options/UnitOption.h"
#include "photo/UnitPhoto.h"
#include "platform/TTimer.h"
#include "support/FakePlatform.h"
#include "support/ListClicks.h"
#include "support/PictureFixtures.h"
#include "support/TestProgramFolder.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QListView>
#include <QTest>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace phototest {

using namespace lumadesk;
using testsupport::ClickListEntry;

class PictureWindow : public testing::Test {
protected:
    ~PictureWindow() override { frmPOption = nullptr; }

    // A folder of the program folder holding these pictures (each encoded as its extension
    // says, each with pixels of its own) and any other files named; returns its path.
    std::string Pictures(const std::string& name, std::initializer_list<const char*> files)
    {
        const std::string path = folder.Path(name);
        QDir().mkpath(QString::fromStdString(path));
        for (const char* file : files) {
            const std::string f = file;
            const std::string ext = f.size() > 4 ? f.substr(f.size() - 4) : "";
            const Bitmap24 pixels = fixtures::PatternBitmap(40 + (serial_ % 7), 30 + (serial_ % 5));
            ++serial_;
            if (ext == ".jpg" || ext == ".JPG")
                fixtures::WriteFile(path, f, EncodeJpeg(pixels));
            else if (ext == ".png")
                fixtures::WriteFile(path, f, EncodePng(pixels));
            else if (ext == ".bmp")
                fixtures::WriteFile(path, f, EncodeBmp(pixels));
            else
                fixtures::WriteFile(path, f, {'t', 'x', 't'});
        }
        return path;
    }

    // Creates the window from a settings file naming the last picture, runs its creation, and
    // makes the options dialog with the window as its host.
    void Start(const std::string& gfile, const std::string& moreSettings = "")
    {
        folder.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nGFile=" + gfile + "\r\n" + moreSettings);
        form = std::make_unique<TfrmPhoto>(folder.Paths);
        form->FormCreate(form.get());
        TOptionSetup setup;
        setup.ProgramFolder = folder.Paths.ProgramFolder;
        setup.Host = form.get();
        options = std::make_unique<TfrmPOption>(std::move(setup));
        frmPOption = options.get();
    }

    // The options' folder list and its selection.
    void FolderList(const std::vector<std::string>& folders, int selected)
    {
        SetListBoxItems(options->ListBox2, folders);
        SetListBoxItemIndex(options->ListBox2, selected);
    }
    int FolderIndex() const { return ListBoxItemIndex(options->ListBox2); }

    // Music on over a list of these tracks in the folder "m" (written as files unless their name
    // starts with "-", which stays missing), the selection at `selected`.
    void MusicList(const std::vector<std::string>& tracks, int selected)
    {
        Pictures("m", {});
        std::vector<std::string> paths;
        for (const std::string& name : tracks) {
            if (name[0] != '-')
                fixtures::WriteFile(folder.Path("m"), name, {'I', 'D', '3'});
            paths.push_back(folder.Path("m") + "/" + name);
        }
        SetListBoxItems(options->ListBox1, paths);
        SetListBoxItemIndex(options->ListBox1, selected);
        options->CheckBox1->setChecked(true);
    }

    // What the decoder says of a file it refuses ("" when it takes it).
    static std::string DecodeError(const std::string& file)
    {
        try {
            TPicture::fromFile(file);
        } catch (const std::exception& e) {
            return e.what();
        }
        return {};
    }

    // The shown picture, relative to the program folder.
    std::string Shown() const { return Relative(form->FGFile); }
    std::string Relative(const std::string& path) const
    {
        const std::string root = folder.Paths.ProgramFolder + "/";
        return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
    }

    // Slideshow timing from the options: by time every `seconds`, or per music track.
    void Interval(int seconds, bool byTime = true)
    {
        options->UpDown1->setValue(seconds);
        SetComboIndex(options->ComboBox2, 0);
        (byTime ? options->RadioButton10 : options->RadioButton11)->setChecked(true);
    }

    FakePlatform platform;
    TestProgramFolder folder;
    std::unique_ptr<TfrmPhoto> form;
    std::unique_ptr<TfrmPOption> options;

private:
    int serial_ = 0;
};

} // namespace phototest
