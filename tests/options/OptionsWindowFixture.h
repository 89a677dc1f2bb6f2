#pragma once
// The main window of the last run with its options dialog, as the options command shows them:
// a 400 x 300 window showing a picture, and the command run with the test acting on the dialog.
#include "options/OptionSettings.h"
#include "options/UnitOption.h"

#include "components/picture/BmpCodec.h"
#include "photo/UnitPhoto.h"
#include "support/FakePlatform.h"
#include "support/PictureFixtures.h"
#include "support/TestProgramFolder.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace optionstest {

class OptionsWindowTest : public testing::Test {
protected:
    OptionsWindowTest()
    {
        picture = lumadesk::fixtures::WriteFile(folder.Paths.ProgramFolder, "pic.bmp",
                                                lumadesk::EncodeBmp(lumadesk::fixtures::PatternBitmap(640, 480)));
    }
    ~OptionsWindowTest() override { lumadesk::frmPOption = nullptr; }

    // The window of the last run at (100, 100), 400 x 300, showing the picture; `keys` are more
    // settings lines.
    void Start(const std::string& keys = "")
    {
        using namespace lumadesk;
        folder.Write("lumadesk.ini", "[Photo]\r\nVer=1.9\r\nLeft=100\r\nTop=100\r\nWidth=400\r\nHeight=300\r\nGFile=" +
                                         picture + "\r\n" + keys);
        form = std::make_unique<TfrmPhoto>(folder.Paths);
        form->FormCreate(form.get());
        TOptionSetup setup;
        setup.ProgramFolder = folder.Paths.ProgramFolder;
        setup.Host = form.get();
        setup.LoadSettings = OptionSettingsLoader(folder.Paths.SettingsFile());
        setup.ProcessNames = [this](std::vector<std::string>& names) {
            names.insert(names.end(), processes.begin(), processes.end());
            return processesListed;
        };
        setup.ExecutableName = "lumadesk";
        options = std::make_unique<TfrmPOption>(std::move(setup));
        frmPOption = options.get();
        QObject::connect(form.get(), &TfrmPhoto::Closed, [this] { ++closedCount; });
        form->show();
        platform.Poster.RunAll();
    }

    // The options command (its menu item) with `user` acting on the shown dialog.
    void Options(std::function<void(lumadesk::TfrmPOption&)> user)
    {
        platform.Modal.Expect("frmPOption", [user](QDialog& d) { user(static_cast<lumadesk::TfrmPOption&>(d)); });
        form->pmnOption->Click();
    }

    lumadesk::FakePlatform platform;
    lumadesk::TestProgramFolder folder;
    std::string picture;
    // The running programs the multiple-start question counts, and whether they could be listed.
    std::vector<std::string> processes;
    bool processesListed = true;
    std::unique_ptr<lumadesk::TfrmPhoto> form;
    std::unique_ptr<lumadesk::TfrmPOption> options;
    int closedCount = 0; // how often the main window closed
};

} // namespace optionstest
