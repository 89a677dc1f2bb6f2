#include "FakeFileOperations.h"

namespace lumadesk {

FakeFileOperations::FakeFileOperations() = default;
FakeFileOperations::~FakeFileOperations() = default;

void FakeFileOperations::FailNext(std::string op, std::string path, TFileOpKind kind, std::string reason)
{
    scripted_.push_back({std::move(op), std::move(path), kind, std::move(reason)});
}

std::string FakeFileOperations::HomeTrash()
{
    return Real().HomeTrash();
}

PosixFileOperations& FakeFileOperations::Real()
{
    if (!real_) {
        dataHome_ = std::make_unique<QTemporaryDir>();
        real_ = std::make_unique<PosixFileOperations>(dataHome_->path().toStdString());
    }
    return *real_;
}

bool FakeFileOperations::Take(const std::string& op, const std::string& path, TFileOp* result)
{
    for (auto it = scripted_.begin(); it != scripted_.end(); ++it) {
        if (it->Op == op && it->Path == path) {
            *result = TFileOp {it->Kind, path, {}, it->Reason};
            scripted_.erase(it);
            return true;
        }
    }
    return false;
}

TFileOp FakeFileOperations::CopyInto(const std::string& file, const std::string& folder)
{
    calls_.push_back({"CopyInto", file, folder});
    TFileOp r;
    return Take("CopyInto", file, &r) ? r : Real().CopyInto(file, folder);
}

TFileOp FakeFileOperations::MoveInto(const std::string& file, const std::string& folder)
{
    calls_.push_back({"MoveInto", file, folder});
    TFileOp r;
    return Take("MoveInto", file, &r) ? r : Real().MoveInto(file, folder);
}

TFileOp FakeFileOperations::MoveLinkInto(const std::string& link, const std::string& folder, const std::string& reached)
{
    calls_.push_back({"MoveLinkInto", link, folder});
    TFileOp r;
    return Take("MoveLinkInto", link, &r) ? r : Real().MoveLinkInto(link, folder, reached);
}

TFileOp FakeFileOperations::Rename(const std::string& path, const std::string& newName)
{
    calls_.push_back({"Rename", path, newName});
    TFileOp r;
    return Take("Rename", path, &r) ? r : Real().Rename(path, newName);
}

TFileOp FakeFileOperations::Trash(const std::string& file)
{
    calls_.push_back({"Trash", file, {}});
    TFileOp r;
    return Take("Trash", file, &r) ? r : Real().Trash(file);
}

TFileOp FakeFileOperations::DeletePermanently(const std::string& file)
{
    calls_.push_back({"DeletePermanently", file, {}});
    TFileOp r;
    return Take("DeletePermanently", file, &r) ? r : Real().DeletePermanently(file);
}

TFileOp FakeFileOperations::MakeFolder(const std::string& parent, const std::string& name)
{
    calls_.push_back({"MakeFolder", parent, name});
    TFileOp r;
    return Take("MakeFolder", parent, &r) ? r : Real().MakeFolder(parent, name);
}

TFileOp FakeFileOperations::MakeFolderPath(const std::string& folder)
{
    calls_.push_back({"MakeFolderPath", folder, {}});
    TFileOp r;
    return Take("MakeFolderPath", folder, &r) ? r : Real().MakeFolderPath(folder);
}

} // namespace lumadesk
