#include "photo/PictureFolder.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace lumadesk {

namespace {

// Each reading of any list gets its own number, so that a number never comes back.
std::uint64_t NextGeneration()
{
    static std::atomic<std::uint64_t> counter{0};
    return ++counter;
}

} // namespace

void TPictureFolder::SetDirectory(const std::string& folder)
{
    const std::string normalised = NormalisedFolder(folder);
    Assign(normalised, ListPictureNames(normalised));
}

void TPictureFolder::Assign(const std::string& folder, std::vector<std::string> names)
{
    folder_ = NormalisedFolder(folder);
    reading_.Generation = NextGeneration();
    reading_.Folder = folder_;
    reading_.Names = std::make_shared<const std::vector<std::string>>(std::move(names));
    index_ = -1;
}

void TPictureFolder::Update()
{
    const std::string selected = index_ >= 0 ? Names()[index_] : std::string();
    const bool hadSelection = index_ >= 0;
    Assign(folder_, ListPictureNames(folder_));
    if (hadSelection)
        SelectName(selected);
}

const std::string& TPictureFolder::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw std::out_of_range("TPictureFolder::Items: index out of range");
    return Names()[index];
}

void TPictureFolder::SetItemIndex(int index)
{
    index_ = index >= 0 && index < Count() ? index : -1;
}

int TPictureFolder::IndexOf(std::string_view name) const
{
    const std::vector<std::string>& names = Names();
    const auto it = std::find(names.begin(), names.end(), name);
    return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

int TPictureFolder::SelectName(std::string_view name)
{
    index_ = IndexOf(name);
    return index_;
}

std::string TPictureFolder::FileName() const
{
    return index_ >= 0 ? PathOf(index_) : std::string();
}

std::string TPictureFolder::PathOf(int index) const
{
    const std::string& name = Items(index);
    if (folder_.empty() || folder_.back() == '/')
        return folder_ + name;
    return folder_ + "/" + name;
}

int TPictureFolder::IndexOfPath(const std::string& path) const
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || folder_.empty())
        return -1;
    const std::string folder = slash == 0 ? std::string("/") : NormalisedFolder(path.substr(0, slash));
    if (folder != folder_)
        return -1;
    return IndexOf(std::string_view(path).substr(slash + 1));
}

} // namespace lumadesk
