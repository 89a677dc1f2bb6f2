#include "photo/Stepping.h"

#include "settings/ListFiles.h"
#include "platform/RandomSource.h"

namespace lumadesk {

namespace {

int SelectedFolder(const TFolderList& folders)
{
    const int n = static_cast<int>(folders.Items.size());
    return folders.ItemIndex >= 0 && folders.ItemIndex < n ? folders.ItemIndex : -1;
}

TStepResult Nothing(int folderIndex)
{
    TStepResult r;
    r.FolderIndex = folderIndex;
    return r;
}

TStepResult Shown(const TStepModels& m, TStepAction action, int before, int after, bool listingChanged)
{
    TStepResult r;
    r.Action = action;
    r.File = m.FileListBox1.FileName();
    r.PictureIndex = m.FileListBox1.ItemIndex();
    r.FolderIndex = after;
    r.FolderChanged = after != before;
    r.ListingChanged = listingChanged;
    return r;
}

// Points the list at the next usable folder of the list; false (nothing changed) when there is none.
bool MoveToUsableFolder(TStepModels& m, const TFolderList& folders, int& folderIndex, int step,
                        std::vector<std::string>& unreadable)
{
    std::optional<TUsableFolder> found = FindUsableFolder(folders.Items, folderIndex, step, &unreadable);
    if (!found)
        return false;
    m.FileListBox1.Assign(found->Folder, std::move(found->Names));
    folderIndex = found->Index;
    return true;
}

// Next picture's draw from the bag. When nothing is left to draw but the shown picture, this
// folder's cycle is over: with folders cycled the next usable folder is entered, and the bag
// is filled with every picture.
bool DrawPicture(TStepModels& m, const TStepInput& in, int& folderIndex, bool& moved, RandomSource& random,
                 std::vector<std::string>& unreadable)
{
    const bool oneFolder = in.Options.RepeatOneFolder;
    TPictureFolder& files = m.FileListBox1;
    int current = files.IndexOfPath(in.FGFile);
    if (!RefillPictureBag(m.ListBoxTmp, files.Reading(), current, m.FShuffleFolderDone)) {
        m.FShuffleFolderDone = true;
        if (!oneFolder && MoveToUsableFolder(m, in.Folders, folderIndex, +1, unreadable)) {
            moved = true;
            current = files.IndexOfPath(in.FGFile);
        }
        m.ListBoxTmp.Fill(files.Reading());
        if (m.ListBoxTmp.Empty())
            return false;
    }
    const int position = TakePicture(m.ListBoxTmp, files.Count(), current, oneFolder, m.FShuffleFolderDone, random);
    files.SetItemIndex(position);
    return true;
}

TStepResult StepFolder(TStepModels m, const TStepInput& in, RandomSource& random, int step,
                       std::vector<std::string>& unreadable)
{
    const int before = SelectedFolder(in.Folders);
    if (in.Options.OrganisingMode || FixedGuardBlocks(in.Options))
        return Nothing(before);
    int after = before;
    if (!MoveToUsableFolder(m, in.Folders, after, step, unreadable))
        return Nothing(before);
    m.FileListBox1.SetItemIndex(0);
    if (in.Options.Shuffling())
        DrawFromFreshBag(m, !in.Options.RepeatOneFolder, random);
    return Shown(m, TStepAction::Show, before, after, true);
}

TStepResult NextPictureIn(TStepModels m, const TStepInput& in, RandomSource& random, std::vector<std::string>& unreadable);

// The result of a step with the folders it passed over because they could not be read.
template <typename Step>
TStepResult WithUnreadable(Step step)
{
    std::vector<std::string> unreadable;
    TStepResult r = step(unreadable);
    r.UnreadableFolders = std::move(unreadable);
    return r;
}

} // namespace

bool FixedGuardBlocks(const TSteppingOptions& options)
{
    return options.Fixed && !options.Maximised && !options.SlideshowRunning;
}

TStepResult NextPicture(TStepModels m, const TStepInput& in, RandomSource& random)
{
    return WithUnreadable([&](std::vector<std::string>& u) { return NextPictureIn(m, in, random, u); });
}

namespace {

TStepResult NextPictureIn(TStepModels m, const TStepInput& in, RandomSource& random, std::vector<std::string>& unreadable)
{
    const TSteppingOptions& o = in.Options;
    const int before = SelectedFolder(in.Folders);
    // The guard comes first, also for the options dialog: a fixed window keeps its folder.
    if (FixedGuardBlocks(o))
        return Nothing(before);
    TPictureFolder& files = m.FileListBox1;

    if (in.FromOptionsDialog) {
        if (before < 0)
            return Nothing(before);
        const std::string folder = NormalisedFolder(in.Folders.Items[before]);
        std::vector<std::string> names = ListPictureNames(folder);
        if (names.empty())
            return Nothing(before);
        files.Assign(folder, std::move(names));
        files.SetItemIndex(0);
        return Shown(m, TStepAction::Show, before, before, true);
    }

    int after = before;
    bool moved = false;
    if (o.Shuffling()) {
        if (!o.RepeatOneFolder && m.ListBoxTmp.Empty() && m.FShuffleFolderDone)
            moved = MoveToUsableFolder(m, in.Folders, after, +1, unreadable);
        if (!DrawPicture(m, in, after, moved, random, unreadable))
            return Nothing(before);
        return Shown(m, TStepAction::Show, before, after, moved);
    }

    const int count = files.Count();
    const int i = files.IndexOfPath(in.FGFile) + 1;
    if (i < count) {
        files.SetItemIndex(i);
    } else if (o.RepeatOneFolder) {
        if (count == 0)
            return Nothing(before);
        files.SetItemIndex(0);
    } else if (o.OrganisingMode) {
        // The organising mode stays in its folder; the thumbnail strip shows the first picture.
        if (count == 0)
            return Nothing(before);
        files.SetItemIndex(0);
        return Shown(m, TStepAction::OrganisingWrap, before, before, false);
    } else {
        if (!MoveToUsableFolder(m, in.Folders, after, +1, unreadable))
            return Nothing(before);
        files.SetItemIndex(0);
        moved = true;
    }
    return Shown(m, TStepAction::Show, before, after, moved);
}

} // namespace

TStepResult PreviousPicture(TStepModels m, const TStepInput& in)
{
    const int before = SelectedFolder(in.Folders);
    TPictureFolder& files = m.FileListBox1;
    if (FixedGuardBlocks(in.Options) || files.Count() == 0)
        return Nothing(before);
    int i = files.IndexOfPath(in.FGFile) - 1;
    if (i < 0)
        i = files.Count() - 1;
    files.SetItemIndex(i);
    return Shown(m, TStepAction::Show, before, before, false);
}

TStepResult NextFolder(TStepModels models, const TStepInput& input, RandomSource& random)
{
    return WithUnreadable([&](std::vector<std::string>& u) { return StepFolder(models, input, random, +1, u); });
}

TStepResult PreviousFolder(TStepModels models, const TStepInput& input, RandomSource& random)
{
    return WithUnreadable([&](std::vector<std::string>& u) { return StepFolder(models, input, random, -1, u); });
}

TStepResult OpenPicture(TStepModels m, const TFolderList& folders, const std::string& file)
{
    const int before = SelectedFolder(folders);
    const std::string folder = FolderOfFile(file);
    if (folder.empty())
        return Nothing(before);
    m.FileListBox1.SetDirectory(folder);
    m.FileListBox1.SelectName(NameOfFile(file));
    TStepResult r;
    r.Action = TStepAction::Show;
    r.File = file;
    r.PictureIndex = m.FileListBox1.ItemIndex();
    r.AppendFolder = folder;
    r.FolderIndex = static_cast<int>(folders.Items.size());
    r.FolderChanged = true;
    r.ListingChanged = true;
    return r;
}

void DrawFromFreshBag(TStepModels m, bool cycleFolders, RandomSource& random)
{
    TPictureFolder& files = m.FileListBox1;
    m.ListBoxTmp.Clear();
    m.ListBoxTmp.Fill(files.Reading());
    if (m.ListBoxTmp.Empty())
        return;
    files.SetItemIndex(m.ListBoxTmp.Draw(random));
    if (m.ListBoxTmp.Empty() && cycleFolders)
        m.FShuffleFolderDone = true;
}

void ResetShuffle(TStepModels m)
{
    m.ListBoxTmp.Clear();
    m.FShuffleFolderDone = false;
}

std::optional<TUsableFolder> FindUsableFolder(const std::vector<std::string>& folders, int from, int step,
                                              std::vector<std::string>* unreadable)
{
    const int n = static_cast<int>(folders.size());
    int i = from >= 0 && from < n ? from : -1;
    if (i < 0 && step < 0)
        i = n; // so that the first step lands on the last entry
    for (int visited = 0; visited < n; ++visited) {
        i += step < 0 ? -1 : 1;
        if (i >= n)
            i = 0;
        else if (i < 0)
            i = n - 1;
        TUsableFolder found;
        found.Folder = NormalisedFolder(folders[i]);
        bool exists = false;
        found.Names = ListPictureNames(found.Folder, &exists);
        if (!found.Names.empty()) {
            found.Index = i;
            return found;
        }
        if (unreadable && exists && !FolderReadable(found.Folder))
            unreadable->push_back(found.Folder);
    }
    return std::nullopt;
}

std::string ActualSizeCaption(int pictureWidth, int pictureHeight, const std::string& file)
{
    return "Lumadesk - 実寸表示(幅" + std::to_string(pictureWidth) + "px" + "×" + "高さ" +
           std::to_string(pictureHeight) + "px" + ")" + " " + file;
}

std::string OpenDialogFolder(const std::string& FGFile)
{
    return FGFile.empty() ? std::string() : FolderOfFile(FGFile);
}

} // namespace lumadesk
