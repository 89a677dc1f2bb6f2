#pragma once
// File operations for tests: they work on the real disk (tests use temporary folders), with the
// home trash in a temporary folder of their own, record every call, and can be told to give one
// call a result of the test's choosing without touching the disk.
#include "platform/FileOperations.h"

#include <QTemporaryDir>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace lumadesk {

class FakeFileOperations : public FileOperations {
public:
    struct Call {
        std::string Op;   // "CopyInto", "MoveInto", "MoveLinkInto", "Rename", "Trash", "DeletePermanently",
                          // "MakeFolder", "MakeFolderPath"
        std::string Path;
        std::string Arg;  // the folder or new name; "" when none
        bool operator==(const Call&) const = default;
    };

    FakeFileOperations();
    ~FakeFileOperations() override;

    // The next call of `op` on `path` gives this result and touches nothing.
    void FailNext(std::string op, std::string path, TFileOpKind kind, std::string reason = {});

    const std::vector<Call>& Calls() const { return calls_; }
    // The folder holding the trash's "files" and "info".
    std::string HomeTrash();

    TFileOp CopyInto(const std::string& file, const std::string& folder) override;
    TFileOp MoveInto(const std::string& file, const std::string& folder) override;
    TFileOp MoveLinkInto(const std::string& link, const std::string& folder, const std::string& reached) override;
    TFileOp Rename(const std::string& path, const std::string& newName) override;
    TFileOp Trash(const std::string& file) override;
    TFileOp DeletePermanently(const std::string& file) override;
    TFileOp MakeFolder(const std::string& parent, const std::string& name) override;
    TFileOp MakeFolderPath(const std::string& folder) override;

private:
    struct Scripted {
        std::string Op, Path;
        TFileOpKind Kind;
        std::string Reason;
    };
    bool Take(const std::string& op, const std::string& path, TFileOp* result);
    PosixFileOperations& Real();

    std::vector<Call> calls_;
    std::deque<Scripted> scripted_;
    std::unique_ptr<QTemporaryDir> dataHome_;
    std::unique_ptr<PosixFileOperations> real_;
};

} // namespace lumadesk
