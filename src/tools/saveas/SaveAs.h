#pragma once
// Save as: the save dialog with its four formats, the one question about an existing file, the
// transparent colour for GIF and PNG, and the write that never destroys the file it replaces.
#include "tools/ToolHost.h"
#include "tools/saveas/SaveRules.h"

#include <QFileDialog>

#include <functional>
#include <optional>
#include <string>

namespace lumadesk {

// The save dialog: Qt's own dialog (a native one cannot keep itself open on the overwrite
// question), whose OK asks OnCanClose first.
class TSaveDialog : public QFileDialog {
    Q_OBJECT
public:
    explicit TSaveDialog(QWidget* parent = nullptr);
    // The filter chosen, 1..4 (JPEG, bitmap, GIF, PNG).
    int FilterIndex() const;
    void SetFilterIndex(int Index);
    // The name as typed (joined with the dialog's folder).
    std::string TypedFile() const;
    // Asked when OK is pressed; leaving CanClose false keeps the dialog open.
    std::function<void(bool& CanClose)> OnCanClose;

public slots:
    void accept() override;
};

class TSaveAs {
public:
    explicit TSaveAs(TToolHost Host);

    // The save command. Options: the save page as it stands.
    void Run(const TSaveOptionValues& Options);
    // The dialog's OK: the file the format will write is asked about when it exists; Yes lets
    // the dialog close, No keeps it open, any other answer says so and keeps it open.
    bool CanClose();
    // The dialog's CanClose step: set to the main window's SaveDialog1CanClose.
    std::function<void(bool& CanClose)> OnCanClose;
    // A file was saved into the shown picture's folder.
    std::function<void()> OnSavedIntoShownFolder;

    // The file the last save wrote ("" when it wrote none).
    const std::string& SavedFile() const { return saved_; }

private:
    std::optional<std::string> ChooseFile();
    void Save(const std::string& File, PictureFormat Format, const TSaveOptionValues& Options);
    TToolHost host_;
    TSaveDialog* dialog_ = nullptr; // while it shows
    std::string saved_;
};

} // namespace lumadesk
