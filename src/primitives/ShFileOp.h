#pragma once
// TShFileOP: one copy, delete, move or rename of a list of files through the
// shell's file operation, with its questions and, when allowed, undo through
// the trash.
#include <cstdint>
#include <string>

#include "platform/StringList.h"

enum TShOp : uint8_t { shCopy = 0, shDelete = 1, shMove = 2, shRename = 3 };

enum TShFlags : uint32_t {
    shAllowUndo = 1,
    shFilesOnly = 2,
    shNoConfirmation = 4,
    shNoConfirmMkDir = 8,
    shRenameOnCollision = 16,
    shSilent = 32,
    shSimpleProgress = 64,
};

class TShFileOP {
public:
    // parent: the window whose dialogs the shell's questions belong to (may be null).
    explicit TShFileOP(void* parent = nullptr) : HParent(parent) {}

    void* HParent = nullptr;
    TShOp Operation = shCopy;
    std::string Destination;
    uint32_t Options = shAllowUndo;
    std::string Title;
    bool KeepFilesList = false;

    platform::TStringList& FilesList() { return fFromList; }
    bool Aborted() const { return fAborted; }

    // Runs the operation on every non-empty entry of FilesList, each entry one
    // path whatever it holds; true when everything asked was done. The list is
    // cleared afterwards unless KeepFilesList is set.
    bool Execute();

private:
    platform::TStringList fFromList;
    bool fAborted = false;
};
