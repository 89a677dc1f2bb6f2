#include "photo/ShuffleBag.h"

#include "platform/RandomSource.h"

#include <stdexcept>
#include <string_view>
#include <unordered_set>
#include <utility>

namespace lumadesk {

namespace {

void CheckPlace(const std::vector<int>& positions, int p)
{
    if (p < 0 || p >= static_cast<int>(positions.size()))
        throw std::out_of_range("TShuffleBag: place out of range");
}

} // namespace

int TShuffleBag::At(int p) const
{
    CheckPlace(positions_, p);
    return positions_[p];
}

void TShuffleBag::Clear()
{
    positions_.clear();
}

void TShuffleBag::Fill(int count, int leaveOut, std::uint64_t source)
{
    positions_.clear();
    for (int i = 0; i < count; ++i)
        if (i != leaveOut)
            positions_.push_back(i);
    source_ = TListReading {source, {}, nullptr};
}

void TShuffleBag::Fill(const TListReading& reading, int leaveOut)
{
    Fill(reading.Names ? static_cast<int>(reading.Names->size()) : 0, leaveOut, reading.Generation);
    source_ = reading;
}

bool TShuffleBag::CarryOver(const TListReading& reading)
{
    if (!source_.Names || !reading.Names || source_.Folder != reading.Folder)
        return false;
    positions_ = CarriedPositions(*source_.Names, positions_, *reading.Names);
    source_ = reading;
    return true;
}

std::vector<int> CarriedPositions(const std::vector<std::string>& before, const std::vector<int>& undrawn,
                                  const std::vector<std::string>& after)
{
    std::vector<bool> waiting(before.size(), false);
    for (const int p : undrawn)
        if (p >= 0 && p < static_cast<int>(before.size()))
            waiting[p] = true;
    std::unordered_set<std::string_view> drawn;
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!waiting[i])
            drawn.insert(before[i]);
    std::vector<int> positions;
    for (std::size_t i = 0; i < after.size(); ++i)
        if (!drawn.count(after[i]))
            positions.push_back(static_cast<int>(i));
    return positions;
}

void TShuffleBag::Swap(int p, int q)
{
    CheckPlace(positions_, p);
    CheckPlace(positions_, q);
    std::swap(positions_[p], positions_[q]);
}

int TShuffleBag::TakeAt(int p)
{
    CheckPlace(positions_, p);
    const int position = positions_[p];
    positions_.erase(positions_.begin() + p);
    return position;
}

int TShuffleBag::Draw(RandomSource& random)
{
    if (positions_.empty())
        return -1;
    return TakeAt(random.Random(Count()));
}

bool RefillPictureBag(TShuffleBag& bag, const TListReading& source, int current, bool shuffleFolderDone)
{
    if (!bag.Empty() && bag.Source() != source.Generation) {
        if (bag.CarryOver(source))
            return !bag.Empty();
        bag.Fill(source, current);
    } else if (bag.Empty()) {
        bag.Fill(source, shuffleFolderDone ? -1 : current);
    }
    return !bag.Empty();
}

int TakePicture(TShuffleBag& bag, int count, int current, bool oneFolderRule, bool& shuffleFolderDone,
                RandomSource& random)
{
    if (bag.Empty())
        throw std::logic_error("TakePicture: the bag is empty");
    const int p = random.Random(bag.Count());
    if (oneFolderRule && bag.Count() == count && bag.At(p) == current)
        bag.Swap(p, bag.Count() - 1);
    const int position = bag.TakeAt(p);
    if (bag.Empty())
        shuffleFolderDone = true;
    return position;
}

} // namespace lumadesk
