#include "photo/ShuffleBag.h"

#include "platform/RandomSource.h"

#include <stdexcept>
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
    source_ = source;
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

bool RefillPictureBag(TShuffleBag& bag, int count, int current, std::uint64_t source, bool shuffleFolderDone)
{
    if (!bag.Empty() && bag.Source() != source)
        bag.Fill(count, current, source);
    else if (bag.Empty())
        bag.Fill(count, shuffleFolderDone ? -1 : current, source);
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
